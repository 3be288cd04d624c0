/*
 * Reads the format, length and loop points of an Ogg Vorbis stream held in memory. vorbisfile
 * pulls the bytes through three callbacks that share one cursor, and the loop points are then
 * looked up among the stream's comments. The library handle is cleared on each path after a
 * successful open.
 */
#include "ogg_info.h"

#include <vorbis/vorbisfile.h>

#include <charconv>
#include <cstring>
#include <string_view>

namespace alpenglow {
namespace {

// Borrows the caller's bytes. `at` never passes their end: Read clamps to what is left and Seek
// refuses targets outside, so the subtraction in Read cannot wrap.
struct Reader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

// Follows fread: with 300 bytes left, a request for 8500 items of one byte returns 300, and the
// next returns 0, the end of the stream.
size_t Read(void* dst, size_t size, size_t count, void* user) {
  auto* r = static_cast<Reader*>(user);
  const size_t n = std::min(size * count, r->bytes.size() - r->at);
  std::memcpy(dst, r->bytes.data() + r->at, n);
  r->at += n;
  return size ? n / size : 0;
}

int Seek(void* user, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(user);
  const auto size = static_cast<ogg_int64_t>(r->bytes.size());
  ogg_int64_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at) + offset : size + offset;
  // The position just past the last byte is allowed, as seeking to the end must work to learn the
  // size.
  if (to < 0 || to > size) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* user) { return static_cast<long>(static_cast<Reader*>(user)->at); }

// Only the comment's side is uppercased, so `key` must be given in capitals. The first matching
// comment decides, and its value must be digits throughout: "12a" gives false.
bool Comment(vorbis_comment* vc, std::string_view key, uint64_t& out) {
  for (int i = 0; i < vc->comments; ++i) {
    std::string_view c(vc->user_comments[i], static_cast<size_t>(vc->comment_lengths[i]));
    if (c.size() <= key.size() || c[key.size()] != '=') continue;
    bool same = true;
    for (size_t k = 0; k < key.size(); ++k) same = same && std::toupper(static_cast<unsigned char>(c[k])) == key[k];
    if (!same) continue;
    const std::string_view v = c.substr(key.size() + 1);
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc{} && p == v.data() + v.size();
  }
  return false;
}

}  // namespace

bool ReadOggInfo(std::span<const uint8_t> bytes, OggInfo& out, std::string& error) {
  out = {};
  Reader r{bytes};
  OggVorbis_File vf;
  ov_callbacks cb{&Read, &Seek, nullptr, &Tell};
  if (ov_open_callbacks(&r, &vf, nullptr, 0, cb) != 0) {
    error = "not an Ogg Vorbis stream";
    return false;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  // A total of zero or a negative error code is refused, and so are chained streams, whose parts
  // may differ in rate or channels.
  bool ok = info != nullptr && total > 0 && ov_streams(&vf) == 1;
  if (ok) {
    out.channels = info->channels;
    out.sample_rate = static_cast<int>(info->rate);
    out.samples = static_cast<uint64_t>(total);
    vorbis_comment* vc = ov_comment(&vf, -1);
    uint64_t start = 0, length = 0;
    const bool has_start = vc && Comment(vc, "LOOPSTART", start);
    const bool has_length = vc && Comment(vc, "LOOPLENGTH", length);
    if (has_start != has_length) {
      error = "LOOPSTART and LOOPLENGTH come together";
      ok = false;
    } else if (has_start) {
      out.loop_start = start;
      out.loop_length = length;
    }
  } else {
    error = "the stream has no length or several logical streams";
  }
  ov_clear(&vf);
  return ok;
}

}  // namespace alpenglow

/*
 * Reads and writes sound bank files. ReadFile fetches the header, lets IndexEnd judge it and work
 * out where the table ends, then reads the table and hands both to Parse, which fills the index.
 * The audio bytes stay on disk until ReadCueData copies out one cue by the offsets in that index.
 * Write builds the same layout in memory and passes its result through Parse before giving it out.
 * A refusal comes back as false, or as 0 from IndexEnd, with the reason in `error`.
 */
#include "sound/bank/sound_bank.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

namespace alpenglow {
namespace {

// An hour at the highest rate: more than any cue of ours, far less than what would overflow.
constexpr uint64_t kMaxSamples = 3600ull * 192000ull;

// Goes from the highest byte down, shifting by 8 bits a step: 0x2C 0x01 gives 1, then 1 * 256 + 44
// = 300. The range is not checked here; the caller must know that `at + bytes` lies within `b`.
uint64_t Get(std::span<const uint8_t> b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// The mirror of Get, lowest byte first: 300 in 2 bytes becomes 0x2C 0x01.
void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Messages number the cues from 1. Callers pass an empty name until the name itself has been
// checked.
std::string CueError(size_t i, const std::string& name, const std::string& what) {
  return "cue " + std::to_string(i + 1) + (name.empty() ? "" : " (" + name + ")") + ": " + what;
}

}  // namespace

// The pointer leads into `cues`, so it holds until that vector changes or the index goes away;
// null when no cue has the name.
const BankCue* SoundBankIndex::Find(std::string_view name) const {
  for (const BankCue& c : cues) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

bool SoundBank::ValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Zero can stand for failure because a good result is at least 32 + 52 + 1 = 85.
uint64_t SoundBank::IndexEnd(std::span<const uint8_t> h, uint64_t file_size, std::string& error) {
  if (h.size() < kHeaderSize || file_size < kHeaderSize) {
    error = "too short to be a sound bank";
    return 0;
  }
  if (std::memcmp(h.data(), kMagic, sizeof kMagic) != 0) {
    error = "not a sound bank (wrong magic)";
    return 0;
  }
  const uint64_t version = Get(h, 8, 4);
  if (version != kVersion) {
    error = "sound bank format " + std::to_string(version) + " is not known (this game reads " +
            std::to_string(kVersion) + ")";
    return 0;
  }
  const uint64_t count = Get(h, 12, 4);
  const uint64_t table = Get(h, 16, 8);
  const uint64_t data = Get(h, 24, 8);
  if (count < 1 || count > kMaxCues) {
    error = "the bank holds " + std::to_string(count) + " cues (1 to " + std::to_string(kMaxCues) + " allowed)";
    return 0;
  }
  // Names take 1 to 64 bytes, so 2 cues need a table of 106 to 232 bytes. With the count already
  // capped at 4096 the products cannot overflow, and the table stays within 475136 bytes, which
  // limits what ReadFile allocates for it.
  if (table < count * (kEntrySize + 1) || table > count * (kEntrySize + kMaxNameLength)) {
    error = "the cue table's size does not fit " + std::to_string(count) + " cues";
    return 0;
  }
  // Sizes first, sums after: no sum can wrap past the file's size.
  if (table > file_size - kHeaderSize || data != file_size - kHeaderSize - table) {
    error = "the file is " + std::to_string(file_size) + " bytes, the bank says " +
            std::to_string(kHeaderSize) + " + " + std::to_string(table) + " + " + std::to_string(data) +
            " (truncated or damaged)";
    return 0;
  }
  // The data block begins where the table ends: for a table of 106 bytes that is 138, and in a
  // file of 1000 bytes the check above accepts just a data size of 862.
  return kHeaderSize + table;
}

bool SoundBank::Parse(std::span<const uint8_t> head, uint64_t file_size, SoundBankIndex& result, std::string& error) {
  result = {};
  // Filled here and handed over only whole: a refused bank leaves no cues behind.
  SoundBankIndex out;
  const uint64_t end = IndexEnd(head, file_size, error);
  if (end == 0) return false;
  if (head.size() < end) {
    error = "the cue table is cut short";
    return false;
  }
  const uint64_t count = Get(head, 12, 4);
  const uint64_t data_size = Get(head, 24, 8);
  std::set<std::string, std::less<>> names;
  size_t at = kHeaderSize;
  for (size_t i = 0; i < count; ++i) {
    // `at` never passes `end`, because the room left is compared before each advance, so this
    // difference cannot wrap below zero.
    if (end - at < kEntrySize) {
      error = CueError(i, "", "its entry runs past the cue table");
      return false;
    }
    BankCue c;
    const size_t length = head[at];
    const uint64_t kind = head[at + 1];
    c.channels = static_cast<int>(Get(head, at + 2, 2));
    const uint64_t rate = Get(head, at + 4, 4);
    c.samples = Get(head, at + 8, 8);
    c.loop_start = Get(head, at + 16, 8);
    c.loop_length = Get(head, at + 24, 8);
    c.offset = Get(head, at + 32, 8);
    c.size = Get(head, at + 40, 8);
    const uint64_t reserved = Get(head, at + 48, 4);
    at += kEntrySize;
    if (length < 1 || length > kMaxNameLength || end - at < length) {
      error = CueError(i, "", "its name has a bad length");
      return false;
    }
    c.name.assign(reinterpret_cast<const char*>(head.data() + at), length);
    at += length;
    if (!ValidName(c.name)) {
      error = CueError(i, "", "its name may use only letters, digits and _");
      return false;
    }
    if (!names.insert(c.name).second) {
      error = CueError(i, c.name, "the name is used twice");
      return false;
    }
    // Checked while it is still a number, so the cast below gives one of the two CueKind values.
    if (kind > 1) {
      error = CueError(i, c.name, "unknown kind " + std::to_string(kind));
      return false;
    }
    c.kind = static_cast<CueKind>(kind);
    if (c.channels != 1 && c.channels != 2) {
      error = CueError(i, c.name, std::to_string(c.channels) + " channels (1 or 2 allowed)");
      return false;
    }
    if (rate < 8000 || rate > 192000) {
      error = CueError(i, c.name, "sample rate " + std::to_string(rate) + " is out of range");
      return false;
    }
    c.sample_rate = static_cast<int>(rate);
    // The cap also keeps the frame counts within the signed type BGMPlayer casts them to.
    if (c.samples < 1 || c.samples > kMaxSamples) {
      error = CueError(i, c.name, "sample count " + std::to_string(c.samples) + " is out of range");
      return false;
    }
    // Compared by subtraction, so huge values cannot wrap: with 1000 samples and a start of 200
    // the length may be up to 800. A length of 0 means no loop, and then the start must be 0 as
    // well.
    if (c.loop_start >= c.samples || c.loop_length > c.samples - c.loop_start || (c.loop_length == 0 && c.loop_start != 0)) {
      error = CueError(i, c.name, "the loop lies outside the cue");
      return false;
    }
    // The offset is tested first, which keeps the subtraction from wrapping: in a block of 1000
    // bytes a cue at 900 may have 100 bytes, not 101.
    if (c.size < 1 || c.offset > data_size || c.size > data_size - c.offset) {
      error = CueError(i, c.name, "its data lies outside the bank");
      return false;
    }
    if (reserved != 0) {
      error = CueError(i, c.name, "reserved bytes are set");
      return false;
    }
    out.cues.push_back(std::move(c));
  }
  // The entries must use up the table exactly; otherwise the cue count and the table size
  // contradict each other.
  if (at != end) {
    error = "the cue table has " + std::to_string(end - at) + " bytes left over";
    return false;
  }
  out.data_start = end;
  out.file_size = file_size;
  result = std::move(out);
  return true;
}

bool SoundBank::ReadFile(const std::string& path, SoundBankIndex& out, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  const auto size = static_cast<uint64_t>(in.tellg());
  // A file shorter than the header gives a shorter `head`, which IndexEnd refuses by its length.
  std::vector<uint8_t> head(std::min<uint64_t>(size, kHeaderSize));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  const uint64_t end = IndexEnd(head, size, error);
  if (end == 0) return false;
  // Resizing keeps the 32 header bytes, and the stream already stands at byte 32, so the table is
  // read in right behind them.
  head.resize(end);
  in.read(reinterpret_cast<char*>(head.data() + kHeaderSize), static_cast<std::streamsize>(end - kHeaderSize));
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  return Parse(head, size, out, error);
}

// `cue` must come from `index`, and `index` from this file: the range was checked by Parse, not
// here.
bool SoundBank::ReadCueData(const std::string& path, const SoundBankIndex& index, const BankCue& cue,
                            std::vector<uint8_t>& out, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  // The bank may have changed on disk since it was read: check again before trusting it.
  const auto size = static_cast<uint64_t>(in.tellg());
  if (size != index.file_size) {
    error = path + " has changed size since it was registered";
    return false;
  }
  out.resize(cue.size);
  // Offsets count from the data block: with data_start 138, a cue at 500 is read from byte 638.
  in.seekg(static_cast<std::streamoff>(index.data_start + cue.offset));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(cue.size));
  if (!in) {
    error = "cannot read the cue " + cue.name + " from " + path;
    out.clear();
    return false;
  }
  return true;
}

bool SoundBank::Write(std::vector<Input> cues, std::vector<uint8_t>& out, std::string& error) {
  out.clear();
  if (cues.empty() || cues.size() > kMaxCues) {
    error = "a bank holds 1 to " + std::to_string(kMaxCues) + " cues";
    return false;
  }
  std::set<std::string, std::less<>> names;
  // The header states both sizes ahead of the entries, so a first pass has to add them up.
  uint64_t table = 0, data = 0;
  for (Input& in : cues) {
    BankCue& c = in.cue;
    if (!ValidName(c.name) || !names.insert(c.name).second) {
      error = "the cue name \"" + c.name + "\" is not usable (letters, digits, _; unique)";
      return false;
    }
    if (in.data.empty()) {
      error = "the cue " + c.name + " has no data";
      return false;
    }
    // Cues are packed without gaps in the order given: data of 100, 50 and 30 bytes gets the
    // offsets 0, 100 and 150.
    c.offset = data;
    c.size = in.data.size();
    data += c.size;
    table += kEntrySize + c.name.size();
  }
  out.insert(out.end(), kMagic, kMagic + sizeof kMagic);
  Put(out, kVersion, 4);
  Put(out, cues.size(), 4);
  Put(out, table, 8);
  Put(out, data, 8);
  // Order and widths must match the offsets Parse reads; the fixed part adds up to 52 bytes.
  for (const Input& in : cues) {
    const BankCue& c = in.cue;
    Put(out, c.name.size(), 1);
    Put(out, static_cast<uint8_t>(c.kind), 1);
    Put(out, static_cast<uint64_t>(c.channels), 2);
    Put(out, static_cast<uint64_t>(c.sample_rate), 4);
    Put(out, c.samples, 8);
    Put(out, c.loop_start, 8);
    Put(out, c.loop_length, 8);
    Put(out, c.offset, 8);
    Put(out, c.size, 8);
    Put(out, 0, 4);
    out.insert(out.end(), c.name.begin(), c.name.end());
  }
  // Same order as the pass that gave out the offsets, or entries would point at other cues' bytes.
  for (const Input& in : cues) out.insert(out.end(), in.data.begin(), in.data.end());
  // What we write must read back: the same checks guard our own output.
  SoundBankIndex check;
  if (!Parse(out, out.size(), check, error)) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace alpenglow

/*
 * Converts between the two text blocks of a save and its flat byte form. Packing writes each block
 * behind a four-byte length; unpacking walks the same order with one running offset that each
 * block read moves forward. Blocks are gathered in a local value and handed over only after the
 * whole file has passed its checks, so a failed unpack leaves the caller's blocks untouched.
 */
#include "progress/save_file_layout.h"

#include "progress/save_cipher.h"

namespace alpenglow {
namespace {

// Lowest byte first whatever the machine's byte order: 300 becomes 2C 01 00 00.
void PutInt32(std::vector<uint8_t>& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
}

// The caller must have checked that four bytes exist at `at`. It starts from the highest byte: 2C
// 01 00 00 builds 0, 0, 1, then 1 * 256 + 44 = 300.
int32_t GetInt32(std::span<const uint8_t> bytes, size_t at) {
  uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | bytes[at + static_cast<size_t>(i)];
  return static_cast<int32_t>(u);
}

// Reads a length-prefixed block at `at`; advances `at` past it.
bool ReadBlock(std::span<const uint8_t> file, size_t& at, const char* what, std::string& out, std::string& error) {
  // `at` never passes the end of the file, so this subtraction cannot wrap around.
  if (file.size() - at < 4) {
    error = std::string("file ends before the length of the ") + what + " (" + std::to_string(file.size()) +
            " bytes in the file)";
    return false;
  }
  const int32_t len = GetInt32(file, at);
  at += 4;
  if (len < 0) {
    error = std::string("negative length ") + std::to_string(len) + " of the " + what;
    return false;
  }
  const size_t left = file.size() - at;
  // Compares with what is left instead of adding to `at`, so a huge length cannot overflow. In a
  // 10-byte file a first length of 16 fails, as only 6 bytes remain.
  if (static_cast<size_t>(len) > left) {
    error = std::string("the ") + what + " claims " + std::to_string(len) + " bytes but only " +
            std::to_string(left) + " remain";
    return false;
  }
  out.assign(reinterpret_cast<const char*>(file.data() + at), static_cast<size_t>(len));
  at += static_cast<size_t>(len);
  return true;
}

}  // namespace

std::vector<uint8_t> PackSaveBlocks(std::string_view iv, std::string_view data) {
  std::vector<uint8_t> out;
  // The 8 covers the two length fields: 16 and 100 bytes of text pack into 124.
  out.reserve(8 + iv.size() + data.size());
  PutInt32(out, static_cast<int32_t>(iv.size()));
  out.insert(out.end(), iv.begin(), iv.end());
  PutInt32(out, static_cast<int32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

bool UnpackSaveBlocks(std::span<const uint8_t> file, SaveFileBlocks& out, std::string& error) {
  if (file.empty()) {
    error = "the file is empty";
    return false;
  }
  if (file.size() > kMaxSaveFileBytes) {
    error = "the file is " + std::to_string(file.size()) + " bytes, too large for a save";
    return false;
  }
  size_t at = 0;
  SaveFileBlocks blocks;
  if (!ReadBlock(file, at, "vector block", blocks.iv, error)) return false;
  if (blocks.iv.size() != kSaveIvBytes) {
    error = "the vector block is " + std::to_string(blocks.iv.size()) + " bytes, not 16";
    return false;
  }
  if (!ReadBlock(file, at, "data block", blocks.data, error)) return false;
  if (blocks.data.empty()) {
    error = "the data block is empty";
    return false;
  }
  // Both blocks must use up the file exactly; a single extra byte rejects it.
  if (at != file.size()) {
    error = std::to_string(file.size() - at) + " unexpected bytes after the data block";
    return false;
  }
  out = std::move(blocks);
  return true;
}

}  // namespace alpenglow

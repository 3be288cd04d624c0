#pragma once
// The byte layout of the save file: a little-endian int32 length and the vector text, then a
// little-endian int32 length and the Base64 text. Nothing else, no magic or checksum, so the
// reader checks every length against the bytes actually present.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow {

// Far above any real save (a few tens of KiB); a larger file is not ours.
inline constexpr size_t kMaxSaveFileBytes = 16u * 1024u * 1024u;

struct SaveFileBlocks {
  std::string iv;    // the vector text (16 characters in every file the game writes)
  std::string data;  // the Base64 text of the ciphertext
};

std::vector<uint8_t> PackSaveBlocks(std::string_view iv, std::string_view data);

// False with a reason for a file that is empty, cut short, has negative or oversized lengths,
// a vector block that is not 16 bytes, an empty data block, or bytes after the data block.
bool UnpackSaveBlocks(std::span<const uint8_t> file, SaveFileBlocks& out, std::string& error);

}  // namespace alpenglow

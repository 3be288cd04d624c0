#pragma once
// The list of the music banks the game downloads: each bank's file name, its size in bytes and
// the SHA-256 of its bytes, one bank a line ("music_home.bank 5123456 3fa9…"; "#" starts a
// comment). The build writes it next to the banks it renders; the game checks every downloaded
// or stored bank against it before registering it, so a damaged, partial or foreign file is
// never used. A file name is relative and stays inside the folder it is stored in.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow {

struct BankListEntry {
  std::string name;
  uint64_t size = 0;
  std::string sha256;  // 64 lowercase hex digits
};

struct BankList {
  std::vector<BankListEntry> banks;

  // Parses the list; false with `error` (naming the line) when any line is unusable.
  static bool Parse(std::string_view text, BankList& out, std::string& error);
  std::string ToText() const;
  const BankListEntry* Find(std::string_view name) const;

  // A stored name: relative, "/" between parts, no empty, "." or ".." part, no backslash, only
  // letters, digits and "._-" in each part.
  static bool SafeName(std::string_view name);
  static std::string Sha256Hex(std::span<const uint8_t> bytes);
};

// Incremental SHA-256 for files too large to hash in one frame.
class Sha256Stream {
 public:
  Sha256Stream();
  ~Sha256Stream();
  Sha256Stream(const Sha256Stream&) = delete;
  Sha256Stream& operator=(const Sha256Stream&) = delete;
  void Add(std::span<const uint8_t> bytes);
  std::string FinishHex();

 private:
  void* ctx_;
};

}  // namespace alpenglow

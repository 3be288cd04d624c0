/*
 * Reads and writes the text list of sound banks and computes the SHA-256 digests it holds. Parse
 * goes line by line, drops comments, splits the rest into three words and checks each before the
 * entry is added; ToText writes the form that Parse reads. Sha256Stream hashes data that arrives
 * in pieces: Add for each piece, then FinishHex once. Sha256Hex does the same for bytes already in
 * memory.
 */
#include "sound/bank/bank_list.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace alpenglow {
namespace {

// Uppercase digits are refused, so digests can be compared as plain text with what FinishHex
// gives.
bool IsHex(std::string_view s) {
  return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

bool BankList::SafeName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '/') return false;
  size_t start = 0;
  // `<=` lets the loop run once more after a trailing slash: "a/" leaves an empty part at position
  // 2, which is refused, as is the one in "a//b".
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '_' || c == '-';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

bool BankList::Parse(std::string_view text, BankList& out, std::string& error) {
  // Emptied at once, so after an error `out` holds the entries read before the bad line and no
  // older ones.
  out = {};
  std::set<std::string, std::less<>> seen;
  int number = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    // With CRLF line ends the carriage return would otherwise stick to the digest and make it 65
    // characters long.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> w = Words(line);
    if (w.empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (w.size() != 3) {
      error = where + "a bank is \"NAME SIZE SHA256\"";
      return false;
    }
    BankListEntry e;
    e.name = std::string(w[0]);
    if (!SafeName(e.name)) {
      error = where + "the bank name \"" + e.name + "\" may not leave its folder";
      return false;
    }
    if (!seen.insert(e.name).second) {
      error = where + "the bank " + e.name + " is listed twice";
      return false;
    }
    auto [p, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), e.size);
    // A value too large for the field shows up in `ec`, and the pointer test refuses trailing text
    // as in "12k".
    if (ec != std::errc{} || p != w[1].data() + w[1].size() || e.size == 0) {
      error = where + "the size \"" + std::string(w[1]) + "\" is not a byte count";
      return false;
    }
    e.sha256 = std::string(w[2]);
    if (!IsHex(e.sha256)) {
      error = where + "the SHA-256 must be 64 lowercase hex digits";
      return false;
    }
    out.banks.push_back(std::move(e));
  }
  return true;
}

std::string BankList::ToText() const {
  std::string s = "# Music banks: file name, size in bytes, SHA-256. Written by the build.\n";
  for (const BankListEntry& e : banks) s += e.name + " " + std::to_string(e.size) + " " + e.sha256 + "\n";
  return s;
}

// The pointer leads into `banks` and is no longer good once that vector grows or is replaced.
const BankListEntry* BankList::Find(std::string_view name) const {
  for (const BankListEntry& e : banks) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

std::string BankList::Sha256Hex(std::span<const uint8_t> bytes) {
  Sha256Stream s;
  s.Add(bytes);
  return s.FinishHex();
}

Sha256Stream::Sha256Stream() : ctx_(EVP_MD_CTX_new()) {
  EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr);
}

Sha256Stream::~Sha256Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }

void Sha256Stream::Add(std::span<const uint8_t> bytes) {
  EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), bytes.data(), bytes.size());
}

std::string Sha256Stream::FinishHex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), digest, &length);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0xaf gives "af", so the 32 bytes of a SHA-256 make 64 digits.
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

}  // namespace alpenglow

/*
 * Packs tables into one binary asset and reads them back. The asset is a 52-byte header (magic,
 * version, payload size, SHA-256 of the payload) and then the payload, where integers are
 * little-endian and a 32-bit length precedes every string and list. Encoding and decoding walk the
 * fields in the same order, so a change to one needs the same change in the other and a new format
 * version. Building runs from folder through import and encoding to a file; loading runs from file
 * through decoding to BuildMaster.
 */
#include "data/data_asset.h"

#include <openssl/sha.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/master_check.h"
#include "data/master_files.h"

namespace alpenglow {
namespace {

constexpr char kMagic[8] = {'A', 'L', 'P', 'G', 'D', 'A', 'T', 'A'};
constexpr uint32_t kFormatVersion = 1;
constexpr size_t kHeaderSize = sizeof kMagic + 4 + 8 + SHA256_DIGEST_LENGTH;

void PutU32(std::string& out, uint32_t v) {
  // Puts the lowest byte first whatever the host's byte order: 258 becomes 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutString(std::string& out, std::string_view s) {
  PutU32(out, static_cast<uint32_t>(s.size()));
  out.append(s);
}

// Reads the payload front to back. pos_ never passes the end, so bytes_.size() - pos_ cannot wrap.
// A failed String or Count may already have consumed its length, so callers give up at the first
// failure.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool U32(uint32_t& v) {
    if (bytes_.size() - pos_ < 4) return false;
    v = 0;
    // Going through unsigned char keeps a byte such as 0xFF from being sign-extended into the
    // higher bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return true;
  }
  bool String(std::string& s) {
    uint32_t n = 0;
    if (!U32(n) || bytes_.size() - pos_ < n) return false;
    s.assign(bytes_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  // A count can never exceed the bytes left (every element takes at least 4 bytes).
  bool Count(uint32_t& n) { return U32(n) && n <= (bytes_.size() - pos_) / 4; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

std::string Sha256(std::string_view data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

}  // namespace

std::string EncodeDataAsset(const std::vector<RawTable>& tables) {
  std::string payload;
  PutU32(payload, static_cast<uint32_t>(tables.size()));
  for (const RawTable& t : tables) {
    PutString(payload, t.name);
    PutString(payload, t.file);
    PutU32(payload, static_cast<uint32_t>(t.csv.header.size()));
    for (const auto& h : t.csv.header) PutString(payload, h);
    PutU32(payload, static_cast<uint32_t>(t.csv.rows.size()));
    for (const CsvRow& r : t.csv.rows) {
      PutU32(payload, static_cast<uint32_t>(r.row));
      PutU32(payload, static_cast<uint32_t>(r.cells.size()));
      for (const auto& c : r.cells) PutString(payload, c);
    }
  }
  std::string out(kMagic, sizeof kMagic);
  PutU32(out, kFormatVersion);
  PutU64(out, payload.size());
  out += Sha256(payload);
  out += payload;
  return out;
}

// Tables are appended as they are read, so after an error the list may hold the ones before it;
// use it only when the returned text is empty.
std::string DecodeDataAsset(std::string_view bytes, std::vector<RawTable>& tables) {
  tables.clear();
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return "not a data asset of this game (wrong header)";
  }
  uint32_t version = 0;
  uint64_t size = 0;
  std::memcpy(&version, bytes.data() + 8, 4);  // the file is little-endian, as is every target
  std::memcpy(&size, bytes.data() + 12, 8);
  // The version is judged before size and checksum, so an asset of another format is reported as
  // that and not as damage.
  if (version != kFormatVersion) {
    return "the data asset has format version " + std::to_string(version) + ", this game reads version " +
           std::to_string(kFormatVersion);
  }
  const std::string_view payload = bytes.substr(kHeaderSize);
  if (size != payload.size()) return "the data asset is truncated or has extra bytes";
  if (Sha256(payload) != bytes.substr(20, SHA256_DIGEST_LENGTH)) return "the data asset is damaged (checksum mismatch)";

  Reader in(payload);
  uint32_t count = 0;
  if (!in.Count(count)) return "the data asset is damaged (table count)";
  for (uint32_t t = 0; t < count; ++t) {
    RawTable table;
    uint32_t columns = 0, rows = 0;
    if (!in.String(table.name) || !in.String(table.file) || !in.Count(columns)) return "the data asset is damaged";
    // Count has already refused a number the remaining bytes could not hold, which bounds this
    // allocation: with 10 bytes left, 3 is refused because 10 / 4 is 2.
    table.csv.header.resize(columns);
    for (auto& h : table.csv.header) {
      if (!in.String(h)) return "the data asset is damaged";
    }
    if (!in.Count(rows)) return "the data asset is damaged";
    table.csv.rows.resize(rows);
    for (CsvRow& r : table.csv.rows) {
      uint32_t row = 0, cells = 0;
      if (!in.U32(row) || !in.Count(cells)) return "the data asset is damaged";
      r.row = static_cast<int>(row);
      r.cells.resize(cells);
      for (auto& c : r.cells) {
        if (!in.String(c)) return "the data asset is damaged";
      }
    }
    tables.push_back(std::move(table));
  }
  if (!in.AtEnd()) return "the data asset is damaged (trailing bytes)";
  return "";
}

// Import errors come back in the result, but a failed write shows only in write_error while the
// result stays ok, so callers check both. write_error is not cleared here and should be empty on
// entry.
MasterBuildResult BuildDataAsset(const std::string& dir, const std::string& out_file, std::string& write_error) {
  DataErrors read_errors;
  std::vector<RawTable> tables = ReadTablesFromDir(dir, read_errors);
  MasterBuildResult result = ImportTables(tables, std::move(read_errors));
  if (!result.ok()) return result;

  // Write next to the target and rename, so a failed build never leaves half an asset behind.
  const std::string tmp = out_file + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    const std::string bytes = EncodeDataAsset(tables);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      write_error = "cannot write " + tmp;
      return result;
    }
  }
  // The block above has closed the stream by now; some systems refuse to rename an open file.
  std::error_code ec;
  std::filesystem::rename(tmp, out_file, ec);
  if (ec) write_error = "cannot rename " + tmp + " to " + out_file + ": " + ec.message();
  return result;
}

MasterBuildResult LoadDataAssetBytes(std::string_view bytes, const std::string& name) {
  std::vector<RawTable> tables;
  const std::string problem = DecodeDataAsset(bytes, tables);
  if (!problem.empty()) {
    MasterBuildResult failed;
    // Row and column 0 mean the whole file, so this prints as the name and the problem.
    failed.errors.push_back({name, 0, 0, problem});
    return failed;
  }
  // The asset was checked when it was built and its checksum proves it unchanged since, so the
  // cross-table checks are not repeated here; a table that no longer fits this build's records
  // (an asset from another version) still fails while it is read.
  MasterBuildResult result = BuildMaster(tables);
  // Callers can rely on data being null whenever there are errors, even if part of it was built.
  if (!result.ok()) result.data.reset();
  return result;
}

MasterBuildResult LoadDataAsset(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    MasterBuildResult failed;
    failed.errors.push_back({path, 0, 0, "the data asset cannot be opened"});
    return failed;
  }
  std::stringstream bytes;
  bytes << in.rdbuf();
  // The temporary string lives until the call returns, so the view into it stays valid. An empty
  // file yields no bytes and fails the header size check.
  return LoadDataAssetBytes(bytes.str(), path);
}

}  // namespace alpenglow

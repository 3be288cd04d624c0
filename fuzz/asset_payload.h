#pragma once
// The data asset's header around a payload, so a fuzzer can reach past the checksum.
// The encoder's own output is compared with this at start-up, so a change of the file format
// stops the fuzzer instead of leaving it to fuzz only the header check.
#include <openssl/sha.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "data/data_asset.h"
#include "fuzz_support.h"

namespace alpenglow::fuzz {

inline void PutLittleEndian(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Magic, format version, payload size and SHA-256, then the payload.
inline std::string WrapAssetPayload(std::string_view payload) {
  std::string out = "ALPGDATA";
  PutLittleEndian(out, 1, 4);
  PutLittleEndian(out, payload.size(), 8);
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), digest);
  out.append(reinterpret_cast<const char*>(digest), sizeof digest);
  out.append(payload);
  return out;
}

inline constexpr size_t kAssetHeaderBytes = 8 + 4 + 8 + SHA256_DIGEST_LENGTH;

inline void CheckAssetHeaderMatchesEncoder() {
  RawTable t;
  t.name = "Card";
  t.file = "Card.csv";
  t.csv.header = {"Type"};
  t.csv.rows.push_back({2, {"Walk"}});
  const std::string encoded = EncodeDataAsset({t});
  if (encoded.size() < kAssetHeaderBytes ||
      WrapAssetPayload(std::string_view(encoded).substr(kAssetHeaderBytes)) != encoded) {
    Fail("the data asset header differs from what the fuzzer writes; update asset_payload.h");
  }
}

}  // namespace alpenglow::fuzz

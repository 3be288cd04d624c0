// Arbitrary bytes as the payload of a data asset whose header and checksum are right, so the
// table decoder and the builder see them (mutations of a whole file rarely pass the checksum).
#include "asset_payload.h"
#include "asset_properties.h"
#include "core/log.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  alpenglow::Log::SetConsoleLevel(alpenglow::LogLevel::Error);
  alpenglow::fuzz::CheckAssetHeaderMatchesEncoder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace alpenglow::fuzz;
  CheckAssetBytes(WrapAssetPayload(AsText(data, size)));
  return 0;
}

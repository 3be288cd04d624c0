// Arbitrary bytes as the data asset file the game loads at start-up: header, checksum, then
// the tables it holds, built and checked.
#include "asset_properties.h"
#include "core/log.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  alpenglow::Log::SetConsoleLevel(alpenglow::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  alpenglow::fuzz::CheckAssetBytes(alpenglow::fuzz::AsText(data, size));
  return 0;
}

// Arbitrary bytes as "save.bytes": the two length-prefixed blocks, Base64, decryption, JSON and
// the record's members, maps and repairs.
#include "core/log.h"
#include "fuzz_support.h"
#include "save_properties.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  alpenglow::Log::SetConsoleLevel(alpenglow::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace alpenglow;
  fuzz::CheckDecoded(SaveSystem::DecodeBytes(std::span<const uint8_t>(data, size)));
  return 0;
}

// A well-formed save file around arbitrary text: the input is encrypted with this build's key
// and packed as the game writes it, so every input reaches the JSON reader.
#include <string>

#include "core/log.h"
#include "fuzz_support.h"
#include "progress/save_file_layout.h"
#include "save_properties.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  alpenglow::Log::SetConsoleLevel(alpenglow::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace alpenglow;
  const std::string_view text = fuzz::AsText(data, size);
  std::string iv;
  std::string base64;
  std::string error;
  if (!fuzz::Encoder().EncryptAesBase64(text, iv, base64, error)) fuzz::Fail("encryption failed", error);
  const SaveDecodeResult r = SaveSystem::DecodeBytes(PackSaveBlocks(iv, base64));
  if (r.problem == SaveProblem::BadLayout || r.problem == SaveProblem::BadEncoding ||
      r.problem == SaveProblem::BadCipher) {
    fuzz::Fail("a file the game wrote is refused before its text", r.detail);
  }
  // Zero characters around the text are dropped; nothing else is changed.
  std::string_view expected = text;
  while (!expected.empty() && expected.front() == '\0') expected.remove_prefix(1);
  while (!expected.empty() && expected.back() == '\0') expected.remove_suffix(1);
  if (r.json != expected) fuzz::Fail("the decrypted text differs from what was encrypted");
  fuzz::CheckDecoded(r);
  return 0;
}

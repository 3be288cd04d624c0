// A replay file's text: refused with a reason, or read into a replay that writes out and reads
// back to the same replay.
#include <string>

#include "core/log.h"
#include "fuzz_support.h"
#include "progress/replay/replay.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  alpenglow::Log::SetConsoleLevel(alpenglow::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace alpenglow;
  const ReplayReadResult r = ReplayFromText(fuzz::AsText(data, size));
  if (!r) {
    if (r.error.empty()) fuzz::Fail("a replay was refused without a reason");
    return 0;
  }
  const std::string again = ReplayToText(*r.replay);
  const ReplayReadResult back = ReplayFromText(again);
  if (!back) fuzz::Fail("a replay that was read does not read back once written", back.error);
  if (back.replay->choices != r.replay->choices || !(back.replay->end == r.replay->end) ||
      back.replay->seed != r.replay->seed || back.replay->mountain != r.replay->mountain) {
    fuzz::Fail("a replay reads back different once written", again);
  }
  if (ReplayToText(*back.replay) != again) fuzz::Fail("writing a replay twice gives different text", again);
  return 0;
}

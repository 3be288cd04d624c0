// Arbitrary bytes as a sound bank file (a downloaded music bank or a shipped one): a bank the
// reader accepts has every cue inside the file, and written out again it reads back the same.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "sound/bank/sound_bank.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace alpenglow;
  const std::span<const uint8_t> bytes(data, size);
  SoundBankIndex index;
  std::string error;
  if (!SoundBank::Parse(bytes, size, index, error)) {
    if (error.empty()) fuzz::Fail("a refused bank has no reason");
    if (!index.cues.empty()) fuzz::Fail("a refused bank left cues behind");
    return 0;
  }
  // Reading from only the header and table gives the same index.
  std::string head_error;
  const uint64_t end = SoundBank::IndexEnd(bytes, size, head_error);
  SoundBankIndex from_head;
  if (end != index.data_start || !SoundBank::Parse(bytes.first(end), size, from_head, head_error) ||
      from_head.cues.size() != index.cues.size()) {
    fuzz::Fail("the index differs when read from the header and table alone", head_error);
  }
  std::vector<SoundBank::Input> cues;
  for (const BankCue& c : index.cues) {
    if (c.offset > size || c.size > size - index.data_start - c.offset) fuzz::Fail("a cue lies outside the file", c.name);
    if (c.loop_length > 0 && c.loop_start + c.loop_length > c.samples) fuzz::Fail("a loop lies outside its cue", c.name);
    SoundBank::Input in{c, {}};
    const uint8_t* at = data + index.data_start + c.offset;
    in.data.assign(at, at + c.size);
    cues.push_back(std::move(in));
  }
  std::vector<uint8_t> again;
  if (!SoundBank::Write(cues, again, error)) fuzz::Fail("an accepted bank cannot be written again", error);
  SoundBankIndex back;
  if (!SoundBank::Parse(again, again.size(), back, error) || back.cues.size() != index.cues.size()) {
    fuzz::Fail("a rewritten bank does not read back", error);
  }
  for (size_t i = 0; i < back.cues.size(); ++i) {
    const BankCue &a = index.cues[i], &b = back.cues[i];
    if (a.name != b.name || a.kind != b.kind || a.samples != b.samples || a.loop_start != b.loop_start ||
        a.loop_length != b.loop_length || a.size != b.size || a.channels != b.channels || a.sample_rate != b.sample_rate) {
      fuzz::Fail("a rewritten bank reads back different", a.name);
    }
  }
  return 0;
}

#pragma once
// What must hold for the result of decoding any save file bytes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "progress/save_json.h"
#include "progress/save_system.h"

namespace alpenglow::fuzz {

// Only for the vector texts of re-encoded files; nothing is written to disk.
inline SaveSystem& Encoder() {
  static SaveSystem store(".");
  return store;
}

inline std::string Differences(const SaveData& a, const SaveData& b) {
  std::string out;
  for (const auto& name : a.StoredFieldDifferences(b)) out += name + "\n";
  return out;
}

inline void CheckDecoded(const SaveDecodeResult& r) {
  if (!r) {
    if (r.problem == SaveProblem::None || r.reason.empty()) Fail("a refused save without a problem or a reason");
    return;
  }
  if (r.problem != SaveProblem::None || !r.reason.empty()) Fail("a usable save with a problem");
  const SaveData& s = *r.data;
  // What the game logs after every load.
  (void)s.Check();
  (void)s.Dump();

  // What was read is written the same way again, in the stored and in the tool's form.
  for (int indent : {-1, 2}) {
    const SaveJsonReadResult again = SaveDataFromJsonText(SaveDataToJsonText(s, indent));
    if (!again) Fail("the record's own JSON does not read back", again.error);
    if (!again.data->SameStoredContent(s)) Fail("the record changes through its JSON", Differences(s, *again.data));
  }
  std::vector<uint8_t> file;
  std::string error;
  if (!Encoder().EncodeRecord(s, file, error)) Fail("a loaded record cannot be encoded", error);
  const SaveDecodeResult reloaded = SaveSystem::DecodeBytes(file);
  if (!reloaded) Fail("a re-encoded save does not load", reloaded.detail);
  if (!reloaded.data->SameStoredContent(s)) Fail("the record changes through a save file", Differences(s, *reloaded.data));
}

}  // namespace alpenglow::fuzz

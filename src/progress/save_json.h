#pragma once
// The JSON text of a save record: one object, one member per stored field in field order,
// maps as {"m_keys": [...], "m_values": [...]}. Version is not stored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/save_data.h"

namespace alpenglow {

// indent < 0: compact (the stored form); indent >= 0: pretty with that many spaces.
std::string SaveDataToJsonText(const SaveData& iSave, int indent = -1);

struct SaveJsonReadResult {
  std::optional<SaveData> data;    // set on success
  std::string error;               // on failure: what is wrong and where, e.g. "mountain_score[2].Score: ..."
  std::vector<std::string> notes;  // things read but set aside (ignored maps, unknown members)
  bool notJson = false;            // the failure is in the JSON syntax, not in the record
  explicit operator bool() const { return data.has_value(); }
};

// Starts from a reset record; each member present overwrites its field, missing members keep
// their reset values, unknown members are ignored. Malformed text or a member of the wrong
// JSON type fails the whole read (nothing half-read is returned). Never throws.
SaveJsonReadResult SaveDataFromJsonText(std::string_view text);

}  // namespace alpenglow

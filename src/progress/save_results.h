#pragma once
// What a load, a decode or a write of the save file came to, in words the game can show the
// player. Apart from the store itself (save_system.h), so the run state can hold a result
// without the store's own headers.
#include <optional>
#include <string>
#include <vector>

#include "progress/save_data.h"

namespace alpenglow {

// Why a save file could not be used.
enum class SaveProblem {
  None,
  Unreadable,    // cannot be opened or read (permissions, a folder in its place, disk error)
  TooLarge,      // far larger than any save
  BadLayout,     // empty, cut short, or its length fields do not fit the file
  BadEncoding,   // the data block is not Base64
  BadCipher,     // does not decrypt with this build's key (damaged, or from another build)
  BadJson,       // decrypts, but the text is not JSON
  BadRecord,     // JSON, but a member has the wrong type
};

// One plain sentence about the problem, for the player.
std::string SaveProblemText(SaveProblem problem);

struct SaveDecodeResult {
  std::optional<SaveData> data;    // set when the file was usable (missing entries repaired)
  SaveProblem problem = SaveProblem::None;
  std::string reason;              // plain words for the player; empty on success
  std::string detail;              // the technical cause, for the log
  std::string json;                // the decrypted text, when decryption got that far
  std::vector<std::string> notes;  // repairs and ignored members
  explicit operator bool() const { return data.has_value(); }
};

struct SaveLoadResult {
  enum class Status {
    Loaded,              // save.bytes was read
    NoFile,              // first start: no save and no backup; the record was reset
    RestoredFromBackup,  // save.bytes was damaged or missing; the backup was read
    Reset,               // neither could be read; the record was reset
  };
  Status status = Status::NoFile;
  SaveProblem problem = SaveProblem::None;  // of save.bytes (or of the backup when it alone existed)
  std::string reason;                       // plain words for the player; empty for Loaded and NoFile
  std::string detail;                       // technical causes, for the log
  std::string movedAsidePath;               // where a damaged save.bytes went; empty if none
  std::string backupMovedAsidePath;         // where a damaged backup went; empty if none
  // The player should be told: something was damaged or fell back.
  bool NeedsNotice() const { return status == Status::RestoredFromBackup || status == Status::Reset; }
};

struct SaveWriteResult {
  bool ok = false;
  std::string reason;   // on failure: plain words for the player
  std::string detail;   // on failure: the technical cause; on success: non-fatal trouble (e.g. backup)
  std::string movedAsidePath;  // a damaged save.bytes found while saving was moved here
  explicit operator bool() const { return ok; }
};

}  // namespace alpenglow

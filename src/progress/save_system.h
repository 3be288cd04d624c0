#pragma once
// The save file store: one encrypted file "save.bytes" in the data folder, plus one backup of
// the previous good save ("save.bytes.bak"). Files that cannot be read are moved aside, never
// deleted, and the caller is told why in words it can show the player.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_context.h"
#include "progress/save_data.h"
#include "progress/save_results.h"

namespace alpenglow {

class SaveSystem {
 public:
  static constexpr int EncryptPasswordCount = 16;
  static constexpr std::string_view PasswordChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr int PasswordCharsLength = 62;
  static constexpr std::string_view kSaveFileName = "save.bytes";
  static constexpr std::string_view kBackupSuffix = ".bak";

  // iDataFolder: the per-user data folder (must exist). The first instance becomes Inst().
  explicit SaveSystem(std::string iDataFolder);
  ~SaveSystem();
  SaveSystem(const SaveSystem&) = delete;
  SaveSystem& operator=(const SaveSystem&) = delete;

  // The current context's instance (the first made there), or null before one is made.
  static SaveSystem* Inst();
  // Creates the instance for iDataFolder if there is none; returns the instance.
  static SaveSystem& Initialize(const std::string& iDataFolder);

  const std::string& SavePath() const { return save_path_; }
  std::string BackupPath() const { return save_path_ + std::string(kBackupSuffix); }

  // Writes the record. The previous good save becomes the backup first; a save.bytes that no
  // longer decodes is moved aside instead. On failure the files on disk are as they were.
  SaveWriteResult Save(const SaveData& iSave);

  // Replaces iSave with the stored record. With no file at all, resets iSave in place
  // (last_play_mountain_label kept) and creates nothing. A file that cannot be used is moved
  // aside and the backup is tried, then a reset record. Never throws.
  SaveLoadResult Load(SaveData& iSave);

  // Deletes the save and its backup (a kept backup would bring the save back at next Load).
  // Files moved aside are left alone.
  bool Clear();

  // Decodes a save file without changing anything on disk (for tools and diagnostics).
  static SaveDecodeResult ReadFile(const std::string& path);
  static SaveDecodeResult DecodeBytes(std::span<const uint8_t> file);

  // The complete bytes of a save file for the record, under a fresh vector.
  bool EncodeRecord(const SaveData& iSave, std::vector<uint8_t>& out, std::string& error);
  // Writes the record to any path in one step (temporary file and rename), no backup.
  SaveWriteResult WriteFile(const std::string& path, const SaveData& iSave);

  // Internal steps, public for tests.
  std::string CreatePassword(int count);
  bool EncryptAesBase64(std::string_view json, std::string& iv, std::string& base64, std::string& error);
  static bool DecryptAesBase64(std::string_view base64, std::string_view iv, std::string& json,
                               SaveProblem& problem, std::string& error);

 private:
  // ReadFile that also hands back the bytes it read.
  static SaveDecodeResult ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

  std::string save_path_;
  // Seeded from the device at the first write: a store that only reads (every simulated climb
  // makes one) never pays for it.
  std::optional<std::mt19937_64> iv_random_;
  // The bytes of save.bytes as this store last wrote or loaded them; a file still holding
  // exactly these is known to be good and need not be decoded again before it becomes the backup.
  std::vector<uint8_t> known_good_;
  ContextClaim<SaveSystem> claim_{*this};  // last: claimed once the rest is made
};

}  // namespace alpenglow

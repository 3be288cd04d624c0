#pragma once
// Files in the player's data folder. Paths given to these operations are relative to that
// folder and may not leave it (no "..", no absolute paths).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow::engine {

class Storage {
 public:
  // The platform's per-user folder for this game ("" when the platform has none).
  static std::string DefaultDataFolder();

  // Uses `folder` (created when missing); an empty folder means DefaultDataFolder().
  explicit Storage(std::string folder = {});

  const std::string& folder() const { return folder_; }
  bool ok() const { return !folder_.empty(); }
  // The full path of a file in the folder ("" when the relative path is refused).
  std::string PathOf(std::string_view relative) const;

  bool CreateFolder(std::string_view relative);
  bool Exists(std::string_view relative) const;
  std::optional<std::vector<uint8_t>> Read(std::string_view relative) const;
  // Writes the whole file through a temporary file and a rename, so a crash never leaves half
  // a file; folders on the way are created. An empty `bytes` truncates the file.
  bool Write(std::string_view relative, const std::vector<uint8_t>& bytes);
  bool WriteText(std::string_view relative, std::string_view text);
  bool Delete(std::string_view relative);
  // The relative path of the first file named `file_name` at or below `relative_folder`.
  std::optional<std::string> FindFile(std::string_view relative_folder, std::string_view file_name) const;

 private:
  std::string folder_;
};

}  // namespace alpenglow::engine

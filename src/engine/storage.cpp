/*
 * Keeps the game's files beneath one folder, chosen once by the constructor. If that folder cannot
 * be used, folder_ stays empty and the operations fail through their return values. Relative paths
 * pass through PathOf, whose empty result means refusal, so callers test for it before touching
 * the disk.
 */
#include "engine/storage.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <fstream>

#include "engine/engine_log.h"
#include "engine/resources.h"

namespace alpenglow::engine {
namespace fs = std::filesystem;

std::string Storage::DefaultDataFolder() {
  char* path = SDL_GetPrefPath("Alpenglow", "Alpenglow");
  if (!path) {
    Log::Error(std::string("storage: no data folder: ") + SDL_GetError());
    return {};
  }
  std::string out = path;
  // SDL allocated this string, so it is released with SDL_free once copied.
  SDL_free(path);
  return out;
}

Storage::Storage(std::string folder) : folder_(folder.empty() ? DefaultDataFolder() : std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The check looks at the folder itself, because create_directories also returns false when it
  // already exists.
  if (!fs::is_directory(folder_, ec)) {
    Log::Error("storage: cannot use folder " + folder_);
    folder_.clear();
  }
}

std::string Storage::PathOf(std::string_view relative) const {
  if (folder_.empty()) return {};
  if (!IsSafeRelativePath(relative)) {
    Log::Error("storage: path refused: " + std::string(relative));
    return {};
  }
  return (fs::path(folder_) / std::string(relative)).string();
}

bool Storage::CreateFolder(std::string_view relative) {
  std::string path = PathOf(relative);
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool Storage::Exists(std::string_view relative) const {
  std::string path = PathOf(relative);
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// An empty file gives an empty vector; nullopt means the path was refused or the file did not
// open.
std::optional<std::vector<uint8_t>> Storage::Read(std::string_view relative) const {
  std::string path = PathOf(relative);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool Storage::Write(std::string_view relative, const std::vector<uint8_t>& bytes) {
  std::string path = PathOf(relative);
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  // The temporary file lies beside its target, so the rename stays within one folder.
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Log::Error("storage: cannot write " + path);
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes out buffered bytes, so a full disk shows up in the test below rather than
    // unnoticed at closing.
    out.flush();
    if (!out) {
      Log::Error("storage: write failed for " + path);
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  // The stream has been closed by the end of its block. If the rename fails, the temporary file is
  // removed and false returned.
  fs::rename(temp, path, ec);
  if (ec) {
    Log::Error("storage: cannot replace " + path + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool Storage::WriteText(std::string_view relative, std::string_view text) {
  return Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

// Returns false when there was nothing to remove; an empty folder is removed like a file.
bool Storage::Delete(std::string_view relative) {
  std::string path = PathOf(relative);
  if (path.empty()) return false;
  std::error_code ec;
  bool removed = fs::remove(path, ec);
  return removed && !ec;
}

std::optional<std::string> Storage::FindFile(std::string_view relative_folder, std::string_view file_name) const {
  if (folder_.empty() || file_name.empty() || file_name.find('/') != std::string_view::npos) return std::nullopt;
  // An empty relative_folder searches the whole data folder; PathOf would be asked only for a
  // named one.
  fs::path base = relative_folder.empty() ? fs::path(folder_) : fs::path(PathOf(relative_folder));
  if (base.empty()) return std::nullopt;
  std::error_code ec;
  if (!fs::is_directory(base, ec)) return std::nullopt;
  // Directory order is unspecified, so among several files of the same name any may come first.
  // Stepping with increment(ec) ends the search on an error instead of throwing.
  for (auto it = fs::recursive_directory_iterator(base, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().filename() == file_name) {
      // The result is relative to the data folder, not to relative_folder, with forward slashes on
      // each platform.
      return fs::relative(it->path(), folder_, ec).generic_string();
    }
  }
  return std::nullopt;
}

}  // namespace alpenglow::engine

#include "engine/log_file.h"

#include <filesystem>
#include <system_error>

#include "engine/engine_log.h"

namespace alpenglow::engine {

std::string LogFileName(int iAgo) {
  if (iAgo <= 0) return kLogFileName;
  return "alpenglow." + std::to_string(iAgo) + ".log";
}

bool OpenLogFile(const std::string& data_folder) {
  if (data_folder.empty()) return false;
  namespace fs = std::filesystem;
  const fs::path folder(data_folder);
  // One file per launch: the oldest kept goes, the others move one place back. A file that
  // cannot be moved is left as it is (this launch's lines then follow it).
  std::error_code ec;
  fs::remove(folder / LogFileName(kKeptLogFiles), ec);
  for (int ago = kKeptLogFiles - 1; ago >= 0; --ago) {
    const fs::path from = folder / LogFileName(ago);
    if (fs::exists(from, ec)) fs::rename(from, folder / LogFileName(ago + 1), ec);
  }
  const std::string path = (folder / kLogFileName).string();
  if (!Log::OpenFile(path)) {
    Log::Warning("cannot open the log file " + path);
    return false;
  }
  return true;
}

}  // namespace alpenglow::engine

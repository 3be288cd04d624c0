#include "engine/log_file.h"

#include <filesystem>

#include "engine/engine_log.h"

namespace alpenglow::engine {

bool OpenLogFile(const std::string& data_folder) {
  if (data_folder.empty()) return false;
  std::string path = (std::filesystem::path(data_folder) / kLogFileName).string();
  if (!Log::OpenFile(path)) {
    Log::Warning("cannot open the log file " + path);
    return false;
  }
  return true;
}

}  // namespace alpenglow::engine

#pragma once
// Opens the game's log file "alpenglow.log" in the data folder.
#include <string>

namespace alpenglow::engine {

inline constexpr const char* kLogFileName = "alpenglow.log";

// Appends log lines to <data_folder>/alpenglow.log from now on; false when it cannot be opened.
bool OpenLogFile(const std::string& data_folder);

}  // namespace alpenglow::engine

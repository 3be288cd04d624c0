#pragma once
// The game's log file: "alpenglow.log" in the data folder holds this launch; the launches before
// it are kept as "alpenglow.1.log" (the last one) up to "alpenglow.4.log", older ones go.
#include <string>

namespace alpenglow::engine {

inline constexpr const char* kLogFileName = "alpenglow.log";
inline constexpr int kKeptLogFiles = 4;

// The file name of the log `iAgo` launches back (0: this one).
std::string LogFileName(int iAgo);

// Moves the earlier launches' logs one place back, then writes this launch's lines to
// <data_folder>/alpenglow.log; false when it cannot be opened.
bool OpenLogFile(const std::string& data_folder);

}  // namespace alpenglow::engine

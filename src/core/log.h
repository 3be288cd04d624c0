#pragma once
// The game's one log: debug, information, warning and error lines in UTF-8, to the console
// and (once a file is opened) to a log file in the data folder. Lines are never shown to the player.
// Debug lines are for a developer hunting a fault: they reach the file only when asked for.
#include <functional>
#include <string>
#include <string_view>

namespace alpenglow {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Lines at or above this level go to standard error (default: Warning).
  static void SetConsoleLevel(LogLevel level);
  // Lines at or above this level go to the log file (default: Info).
  static void SetFileLevel(LogLevel level);
  // Appends every line to this file from now on; false when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();

  // One extra receiver of every line (tests capture lines with it); an empty function removes it.
  static void SetListener(Listener listener);
};

const char* LogLevelName(LogLevel level);

}  // namespace alpenglow

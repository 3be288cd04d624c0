/*
 * Sends log lines to standard error, an optional file and an optional listener, each behind its
 * own test. One mutex guards the levels, the file and the listener, so lines from several threads
 * stay whole. The listener runs while that mutex is held, so it must not call back into the log.
 */
#include "core/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace alpenglow {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel console_level = LogLevel::Warning;
  LogLevel file_level = LogLevel::Info;
  std::ofstream file;
  Log::Listener listener;
};

LogState& State() {
  // Built on first use, so another file's static initialiser can already log.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (level >= s.console_level) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
  }
  if (s.file.is_open() && level >= s.file_level) {
    s.file << '[' << LogLevelName(level) << "] " << line << '\n';
    // Leaves the stream's buffer at once, so a later crash does not lose the line.
    s.file.flush();
  }
  if (s.listener) s.listener(level, line);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().console_level = level;
}

void Log::SetFileLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().file_level = level;
}

bool Log::OpenFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Opening a stream that is already open fails, so the old file goes first.
  if (s.file.is_open()) s.file.close();
  s.file.open(path, std::ios::out | std::ios::app | std::ios::binary);
  return s.file.is_open();
}

void Log::CloseFile() {
  std::lock_guard lock(State().mutex);
  State().file.close();
}

void Log::SetListener(Listener listener) {
  std::lock_guard lock(State().mutex);
  State().listener = std::move(listener);
}

}  // namespace alpenglow

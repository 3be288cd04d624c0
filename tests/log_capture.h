#pragma once
// Collects the game's log lines for the life of the object (it is the log's one listener, so one
// at a time). The console is held to errors meanwhile: the warnings a test provokes stay quiet.
#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"

namespace alpenglow::testing {

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture() {
    Log::SetConsoleLevel(LogLevel::Error);
    Log::SetListener([this](LogLevel level, std::string_view line) { lines_.push_back({level, std::string(line)}); });
  }
  ~LogCapture() { Log::SetListener(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Some line, at any level, holds `part`.
  bool Has(std::string_view part) const {
    for (const Line& l : lines_) {
      if (l.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // A line at `level` reads exactly `text`.
  bool Has(LogLevel level, std::string_view text) const {
    for (const Line& l : lines_) {
      if (l.level == level && l.text == text) return true;
    }
    return false;
  }
  int Count(LogLevel level) const {
    int n = 0;
    for (const Line& l : lines_) n += l.level == level ? 1 : 0;
    return n;
  }
  // The latest line's text; empty before the first.
  std::string Last() const { return lines_.empty() ? std::string() : lines_.back().text; }
  size_t size() const { return lines_.size(); }
  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
};

}  // namespace alpenglow::testing

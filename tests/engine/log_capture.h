/*
 * Registers a log listener when constructed and keeps each line with its level, so a test can
 * count or search them after the code under test has run.
 */
#pragma once
// Collects log lines for the life of the object.
#include <string>
#include <vector>

#include "engine/engine_log.h"

namespace alpenglow::engine::testing {

class LogCapture {
 public:
  LogCapture() {
    // The text is copied because a string_view does not own it.
    Log::SetListener([this](LogLevel level, std::string_view line) { lines_.push_back({level, std::string(line)}); });
  }
  // The listener holds this, so it must go before the object does.
  ~LogCapture() { Log::SetListener(nullptr); }

  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level ? 1 : 0;
    return n;
  }
  bool Contains(std::string_view text) const {
    for (const auto& l : lines_) {
      if (l.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines_;
};

}  // namespace alpenglow::engine::testing

/*
 * Registers a listener on construction and copies the lines it receives, so a test can ask later
 * whether an exact line was logged.
 */
#pragma once
// Collects log lines for the life of the object.
#include <string>
#include <vector>

#include "core/log.h"

namespace alpenglow::presentation::testing {

class LogLines {
 public:
  LogLines() {
    Log::SetListener([this](LogLevel level, std::string_view line) { lines_.push_back({level, std::string(line)}); });
  }
  // The listener captured this, so it must be gone before the object is; copying is deleted for
  // the same reason.
  ~LogLines() { Log::SetListener(nullptr); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  bool Has(LogLevel level, std::string_view text) const {
    for (const auto& l : lines_) {
      if (l.level == level && l.text == text) return true;
    }
    return false;
  }
  size_t size() const { return lines_.size(); }

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines_;
};

}  // namespace alpenglow::presentation::testing

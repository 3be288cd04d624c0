#pragma once
// The cover level of a full-screen fade over time (0 = screen clear, 1 = covered). Kept apart
// from drawing so the timing rules can be tested on their own.
#include <functional>

namespace alpenglow {

class FadeProgress {
 public:
  enum class Direction { Out, In };  // Out covers the screen, In uncovers it

  // Starts a fade from the current level; a running one is replaced (its action never runs).
  void Start(Direction direction, float time, double now, std::function<void()> action = {});
  // Once a frame. Runs the action in the frame after the end time has passed.
  void Update(double now);

  float level() const { return level_; }
  void SetLevel(float level) { level_ = level; }
  bool done() const { return done_; }
  bool running() const { return running_; }

 private:
  Direction direction_ = Direction::Out;
  float time_ = 0.0f;
  double end_ = 0.0;
  float level_ = 0.0f;
  bool done_ = false;
  bool running_ = false;
  std::function<void()> action_;
};

}  // namespace alpenglow

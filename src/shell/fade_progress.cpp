/*
 * Turns the caller's clock into a cover level: Start fixes the end time, and Update derives the
 * level from the time left, then runs the action once the end has passed.
 */
#include "shell/fade_progress.h"

namespace alpenglow {

void FadeProgress::Start(Direction direction, float time, double now, std::function<void()> action) {
  direction_ = direction;
  time_ = time < 0.0f ? 0.0f : time;
  // A fade that starts part-way covered (or clear) only runs the remaining part.
  end_ = now + static_cast<double>(time_) * (1.0 - level_);
  done_ = false;
  running_ = true;
  action_ = std::move(action);
}

void FadeProgress::Update(double now) {
  if (!running_) return;
  if (now <= end_) {
    // Covering over 2 s from level 0.25 ends 1.5 s after the start, so `left` begins at 0.75 and
    // the level continues from 0.25 without a jump.
    const float left = time_ > 0.0f ? static_cast<float>((end_ - now) / time_) : 0.0f;
    if (direction_ == Direction::Out) {
      level_ = time_ > 0.0f ? 1.0f - left : 1.0f;
    } else {
      level_ = time_ > 0.0f ? left : 0.0f;
    }
    return;
  }
  level_ = direction_ == Direction::Out ? 1.0f : 0.0f;
  done_ = true;
  running_ = false;
  // The action is moved out and the state settled before the call, so the action may itself Start
  // a new fade here.
  if (auto action = std::move(action_)) {
    action_ = nullptr;
    action();
  }
}

}  // namespace alpenglow

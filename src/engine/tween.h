#pragma once
// A tween changes something over time. A leaf tween applies eased progress 0..1 to its target;
// a sequence plays child tweens at time offsets. Tweens are made by a TweenRunner and bound to
// an owner object: when the owner is destroyed the tween ends without its completion callback.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/easing.h"
#include "engine/keyed_curve.h"

namespace alpenglow::engine {

class TweenRunner;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Apply = std::function<void(float eased)>;
  using Begin = std::function<void()>;

  // Shaping of progress (default OutQuad). A curve, when set, replaces the ease: it is read at
  // progress 0..1 and its value is the eased progress.
  Tween& SetEase(Ease ease);
  Tween& SetCurve(KeyedCurve curve);
  // Seconds before the tween starts (its start values are read when the delay ends).
  Tween& SetDelay(float seconds);
  Tween& OnComplete(std::function<void()> action);

  // Sequences: Append plays after everything appended so far, Join alongside the last
  // appended tween, Insert at a fixed offset. Appended tweens stop playing on their own.
  Tween& Append(Tween& child);
  Tween& Join(Tween& child);
  Tween& Insert(float at_seconds, Tween& child);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> action);

  // Delay plus the time to play everything.
  float TotalDuration() const;
  bool completed() const { return completed_; }
  bool killed() const { return killed_; }
  bool is_sequence() const { return is_sequence_; }

  // Stops the tween; with `complete` it first jumps to its end and runs the completion callback.
  void Kill(bool complete = false);

 private:
  friend class TweenRunner;
  struct Child {
    float at = 0.0f;
    std::shared_ptr<Tween> tween;
  };

  Tween() = default;
  // Plays up to `local` seconds since this tween was started (delay included).
  void EvaluateAt(float local);
  void Adopt(float at, Tween& child);
  float BodyDuration() const;

  float duration_ = 0.0f;
  float delay_ = 0.0f;
  Ease ease_ = Ease::OutQuad;
  std::optional<KeyedCurve> curve_;
  Begin begin_;
  Apply apply_;
  std::function<void()> on_complete_;
  bool is_sequence_ = false;
  std::vector<Child> children_;
  float append_at_ = 0.0f;      // where the next Append goes
  float last_append_at_ = 0.0f;  // where the last Append went (for Join)
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool adopted_ = false;
  float elapsed_ = 0.0f;
};

// A weak reference to a tween; reads as inactive once it has completed or been killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}  // NOLINT: implicit on purpose
  bool active() const {
    auto t = tween_.lock();
    return t && !t->completed() && !t->killed();
  }
  void Kill(bool complete = false) const {
    if (auto t = tween_.lock()) t->Kill(complete);
  }
  Tween* get() const { return tween_.lock().get(); }

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace alpenglow::engine

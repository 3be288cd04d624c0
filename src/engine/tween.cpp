/*
 * Plays leaf tweens and sequences from an absolute local time. EvaluateAt waits out the delay,
 * calls begin_ once, then either applies eased progress or passes the time on to children, and
 * finally runs the completion callback. The builder methods only record offsets, with append_at_
 * and last_append_at_ as the cursors for Append and Join.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/time_epsilon.h"

namespace alpenglow::engine {

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  curve_.reset();
  return *this;
}

Tween& Tween::SetCurve(KeyedCurve curve) {
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  on_complete_ = std::move(action);
  return *this;
}

void Tween::Adopt(float at, Tween& child) {
  if (&child == this || child.adopted_) return;
  child.adopted_ = true;
  children_.push_back({std::max(0.0f, at), child.shared_from_this()});
  // The stable sort keeps children with equal offsets in the order they were added.
  std::stable_sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) { return a.at < b.at; });
}

Tween& Tween::Append(Tween& child) {
  last_append_at_ = append_at_;
  Adopt(append_at_, child);
  // The child's length is read now, so its delay should be set before it is appended.
  append_at_ += child.TotalDuration();
  return *this;
}

Tween& Tween::Join(Tween& child) {
  Adopt(last_append_at_, child);
  // Appending 2 s at 0 and joining 3 s moves the next append position to max(2, 0 + 3) = 3.
  append_at_ = std::max(append_at_, last_append_at_ + child.TotalDuration());
  return *this;
}

Tween& Tween::Insert(float at_seconds, Tween& child) {
  Adopt(at_seconds, child);
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  append_at_ += std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action) {
  auto cb = std::shared_ptr<Tween>(new Tween());
  cb->on_complete_ = std::move(action);
  cb->adopted_ = true;
  children_.push_back({append_at_, cb});
  std::stable_sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) { return a.at < b.at; });
  return *this;
}

float Tween::BodyDuration() const {
  if (!is_sequence_) return duration_;
  float end = append_at_;
  for (const Child& c : children_) end = std::max(end, c.at + c.tween->TotalDuration());
  return end;
}

float Tween::TotalDuration() const { return delay_ + BodyDuration(); }

void Tween::EvaluateAt(float local) {
  if (completed_ || killed_) return;
  // Recorded even during the delay, because the runner adds its delta to this value.
  elapsed_ = local;
  if (local < delay_ - kTimeEpsilon) return;
  float t = local - delay_;
  if (!begun_) {
    begun_ = true;
    if (begin_) begin_();
  }
  bool done;
  if (is_sequence_) {
    done = true;
    for (size_t i = 0; i < children_.size(); ++i) {
      // Copy: a callback may append to this sequence.
      Child c = children_[i];
      if (t >= c.at) c.tween->EvaluateAt(t - c.at);
      if (!c.tween->completed_ && !c.tween->killed_) done = false;
    }
    // Finished children are not enough: 1 s appended plus a 0.5 s interval completes at 1.5 s.
    done = done && t >= BodyDuration() - kTimeEpsilon;
  } else {
    // A zero duration, or a time within the epsilon of the end, gives exactly 1.
    float p = duration_ > 0.0f && t < duration_ - kTimeEpsilon ? t / duration_ : 1.0f;
    float eased = curve_ ? curve_->Evaluate(p) : EaseValue(ease_, p);
    if (apply_) apply_(eased);
    done = p >= 1.0f;
  }
  if (done) {
    // Set before the callback runs, so killing the tween from inside it does nothing.
    completed_ = true;
    if (on_complete_) {
      auto action = std::move(on_complete_);
      on_complete_ = nullptr;
      action();
    }
  }
}

// With complete, a tween still waiting in its delay is begun first, so it reads its start value
// before landing on its end.
void Tween::Kill(bool complete) {
  if (completed_ || killed_) return;
  if (complete) {
    // Jump far enough past the end that every child completes.
    EvaluateAt(TotalDuration() + 1.0f);
  }
  killed_ = true;
}

}  // namespace alpenglow::engine

/*
 * Keeps a current clip and the one being left, and mixes their poses while a fade runs. Both
 * cross-fade calls go through Begin, which moves the current state and its clock into the previous
 * slot, while Play jumps without a blend. Update advances the clocks and the fade and chains
 * finished one-shots to their follow-up; CurrentPose just reads the result. The clip set is held
 * by reference and must outlive the animator.
 */
#include "presentation/figure_animator.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"

namespace alpenglow::presentation {

FigureAnimator::FigureAnimator(const ClipSet& clips, std::string initial) : clips_(clips), state_(std::move(initial)) {}

const Clip* FigureAnimator::Find(std::string_view state) const {
  auto it = clips_.find(state);
  return it == clips_.end() ? nullptr : &it->second;
}

float FigureAnimator::ClipLength(std::string_view state) const {
  const Clip* c = Find(state);
  return c ? c->length : 0.0f;
}

void FigureAnimator::Begin(std::string_view state, float seconds) {
  if (!Find(state)) {
    Log::Warning("no animation state \"" + std::string(state) + "\"");
    return;
  }
  // There is one outgoing slot, so a fade begun during another drops the older state at once.
  previous_ = state_;
  previous_time_ = time_;
  state_ = std::string(state);
  time_ = 0.0f;
  fade_total_ = std::max(0.0f, seconds);
  fade_left_ = fade_total_;
}

void FigureAnimator::CrossFade(std::string_view state, float normalized_transition) {
  // The transition is a fraction of the state being left.
  float length = CurrentClipLength();
  // Leaving a 2 second clip with 0.25 fades for 0.5 seconds; a non-finite fraction switches at
  // once.
  float seconds = std::isfinite(normalized_transition) ? normalized_transition * length : 0.0f;
  Begin(state, seconds);
}

void FigureAnimator::CrossFadeInFixedTime(std::string_view state, float seconds) { Begin(state, seconds); }

void FigureAnimator::Play(std::string_view state, float normalized_start) {
  const Clip* c = Find(state);
  if (!c) {
    Log::Warning("no animation state \"" + std::string(state) + "\"");
    return;
  }
  state_ = std::string(state);
  time_ = normalized_start * c->length;
  fade_total_ = fade_left_ = 0.0f;
}

float FigureAnimator::CurrentClipLength() const { return ClipLength(state_); }

bool FigureAnimator::CurrentLoops() const {
  const Clip* c = Find(state_);
  return c && c->loop;
}

float FigureAnimator::CurrentNormalizedTime() const {
  float length = CurrentClipLength();
  // The clock is not wrapped, so a loop reads 2.5 after two and a half rounds. A missing or
  // zero-length clip counts as finished.
  return length > 0.0f ? time_ / length : 1.0f;
}

void FigureAnimator::SetBool(std::string_view flag, bool value) {
  auto it = flags_.find(flag);
  if (it == flags_.end()) flags_.emplace(std::string(flag), value);
  else it->second = value;
}

bool FigureAnimator::GetBool(std::string_view flag) const {
  auto it = flags_.find(flag);
  return it != flags_.end() && it->second;
}

void FigureAnimator::Update(float dt) {
  time_ += dt;
  previous_time_ += dt;
  if (fade_left_ > 0.0f) fade_left_ = std::max(0.0f, fade_left_ - dt);
  const Clip* c = Find(state_);
  // Checking that the follow-up exists keeps Begin from logging a warning every frame; without
  // one, the clip holds its last pose.
  if (c && !c->loop && time_ >= c->length && !c->next.empty() && Find(c->next)) {
    // One-shot states hand over to their follow-up; in a pinch the idle is the pinch stance.
    std::string next = c->next;
    if (next == "IdleReady" && GetBool("IsPinch") && Find("IdlePinch")) next = "IdlePinch";
    Begin(next, 0.2f);
  }
}

Pose FigureAnimator::PoseOf(const std::string& state, float time) const {
  const Clip* c = Find(state);
  if (!c || !c->pose) return Pose{};
  float t = c->loop ? std::fmod(time, c->length) : std::min(time, c->length);
  return c->pose(t);
}

Pose FigureAnimator::CurrentPose() const {
  Pose now = PoseOf(state_, time_);
  if (!blending() || previous_.empty()) return now;
  // With 0.05 of 0.2 seconds left, the new state weighs 0.75. blending() has already ruled out a
  // zero total.
  float w = 1.0f - fade_left_ / fade_total_;
  return Pose::Blend(PoseOf(previous_, previous_time_), now, w);
}

}  // namespace alpenglow::presentation

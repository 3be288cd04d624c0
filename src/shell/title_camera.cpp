/*
 * Turns the clip being played and its clock into a shot, and a shot into screen positions for each
 * layer. Play and Tick only set the clip and the clock; Shot works out the blend between the
 * clip's two end shots afresh on each call. That shot then goes through LayerShot once per layer,
 * and the result through ToScreen for each point.
 */
#include "shell/title_camera.h"

#include <algorithm>

#include "engine/easing.h"
#include "engine/reference_screen.h"

namespace alpenglow {
namespace {

constexpr engine::Vec2 kCentre = engine::kReferenceCentre;
constexpr TitleShot kWhole{};
// Close on the climber at the foot of the near slope, and on the great peak's summit flag.
constexpr TitleShot kOnClimber{{330.0f, 930.0f}, 2.4f};
constexpr TitleShot kOnSummit{{1470.0f, 330.0f}, 2.6f};
// The start move ends leaning toward the peak.
constexpr TitleShot kTowardPeak{{1240.0f, 520.0f}, 1.3f};

struct Move {
  TitleShot From, To;
  float Length;
  engine::Ease Curve;
};

Move MoveOf(TitleCameraAnime::Clip c) {
  using C = TitleCameraAnime::Clip;
  switch (c) {
    case C::Intro: return {kOnClimber, kWhole, 2.6f, engine::Ease::InOutCubic};
    case C::IntroCleared: return {kOnSummit, kWhole, 2.6f, engine::Ease::InOutCubic};
    case C::StartCamera: return {kWhole, kTowardPeak, 3.8f, engine::Ease::InQuad};
    case C::None: break;
  }
  return {kWhole, kWhole, 0.0f, engine::Ease::Linear};
}

TitleShot Blend(const TitleShot& a, const TitleShot& b, float k) {
  return {{a.Focus.x + (b.Focus.x - a.Focus.x) * k, a.Focus.y + (b.Focus.y - a.Focus.y) * k}, a.Zoom + (b.Zoom - a.Zoom) * k};
}

}  // namespace

float TitleCameraAnime::Length(Clip iClip) { return MoveOf(iClip).Length; }

void TitleCameraAnime::Play(Clip iClip) {
  clip_ = iClip;
  time_ = 0.0f;
}

void TitleCameraAnime::Tick(float dt) {
  // Stopping at the clip's length holds its last shot and lets playing() turn false.
  if (clip_ != Clip::None) time_ = std::min(time_ + dt, Length(clip_));
}

void TitleCameraAnime::JumpToEnd() { time_ = Length(clip_); }

TitleShot TitleCameraAnime::Shot() const {
  const Move m = MoveOf(clip_);
  // Clip::None has length 0, so this return also keeps the division below from being 0/0.
  if (m.Length <= 0.0f) return m.To;
  return Blend(m.From, m.To, engine::EaseValue(m.Curve, std::clamp(time_ / m.Length, 0.0f, 1.0f)));
}

TitleShot TitleCameraAnime::LayerShot(const TitleShot& iShot, float iDepth) {
  const float d = std::clamp(iDepth, 0.0f, 1.0f);
  TitleShot s = Blend(kWhole, iShot, d);
  // A zoom below 1 would make hw exceed kReferenceWidth - hw, bounds that std::clamp must not be
  // given.
  s.Zoom = std::max(1.0f, s.Zoom);
  // At zoom z the screen shows 1920/z by 1080/z of the picture around the focus.
  const float hw = kCentre.x / s.Zoom, hh = kCentre.y / s.Zoom;
  // For kOnClimber at depth 1, hw is 960 / 2.4 = 400, so a focus x of 330 becomes 400.
  s.Focus.x = std::clamp(s.Focus.x, hw, engine::kReferenceWidth - hw);
  s.Focus.y = std::clamp(s.Focus.y, hh, engine::kReferenceHeight - hh);
  return s;
}

engine::Vec2 TitleCameraAnime::ToScreen(const TitleShot& iLayer, engine::Vec2 p) {
  return {kCentre.x + (p.x - iLayer.Focus.x) * iLayer.Zoom, kCentre.y + (p.y - iLayer.Focus.y) * iLayer.Zoom};
}

}  // namespace alpenglow

/*
 * Tags larger numbers with a size, lifts and fades a text along curves over its life, and tells an
 * owner when an effect's time is up. Time advances only through the Update calls.
 */
#include "presentation/text_effect.h"

#include <charconv>

namespace alpenglow::presentation {

std::string FloatingNumberText(std::string_view text) {
  long long v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars does not accept a leading plus; the returned text still keeps it.
  if (first != last && *first == '+') ++first;  // "+5" is a number too
  auto [end, ec] = std::from_chars(first, last, v);
  // Text with trailing characters, or a number too large for long long, also comes back unchanged.
  if (text.empty() || ec != std::errc{} || end != last) return std::string(text);
  if (v >= 30) return "<size=14>" + std::string(text);
  if (v >= 20) return "<size=10>" + std::string(text);
  if (v >= 10) return "<size=6>" + std::string(text);
  return std::string(text);
}

void TextEffect::Start(Vec3 local_position) {
  start_ = {local_position.x, OffsetBaseY, local_position.z};
  local_ = start_;
  elapsed_ = 0.0f;
  alpha_ = Alpha.Evaluate(0.0f);
}

void TextEffect::Update(float dt) {
  elapsed_ += dt;
  // A life of zero or less goes straight to the end of the curves.
  float t = LifeTime > 0.0f ? elapsed_ / LifeTime : 1.0f;
  alpha_ = Alpha.Evaluate(t);
  local_ = {start_.x, OffsetBaseY + OffsetY.Evaluate(t) * OffsetScale, start_.z};
}

void AutoDestruct::OnCreate(float particle_duration) {
  if (Type == TimeType::Particle && particle_duration > 0.0f) LifeTime = 2.0f * particle_duration;
}

bool AutoDestruct::Update(float dt) {
  elapsed_ += dt;
  return elapsed_ >= LifeTime;
}

}  // namespace alpenglow::presentation

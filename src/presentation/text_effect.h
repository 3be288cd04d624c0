#pragma once
// Floating numbers of damage and healing: the size prefix a number gets, and the behaviour that
// lifts and fades it over its life. `AutoDestruct` removes effects when their life is over.
#include <string>
#include <string_view>

#include "engine/keyed_curve.h"
#include "presentation/vec3.h"

namespace alpenglow::presentation {

// The shown text of a floating number: 10..19 behind "<size=6>", 20..29 "<size=10>", 30 and
// more "<size=14>"; other numbers and non-numbers unchanged. The size tag stays open.
std::string FloatingNumberText(std::string_view text);

class TextEffect {
 public:
  float LifeTime = 1.0f;
  engine::KeyedCurve Alpha = engine::KeyedCurve::Piecewise({{0.0f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}});
  engine::KeyedCurve OffsetY = engine::KeyedCurve::Smooth({{0.0f, 0.0f}, {0.25f, 0.45f}, {1.0f, 0.7f}});
  float OffsetBaseY = 0.75f;
  float OffsetScale = 1.0f;

  // Remembers where it started: x and z of the local position, y = OffsetBaseY.
  void Start(Vec3 local_position);
  void Update(float dt);

  float alpha() const { return alpha_; }
  Vec3 local_position() const { return local_; }
  float elapsed() const { return elapsed_; }

 private:
  Vec3 start_;
  Vec3 local_;
  float elapsed_ = 0.0f;
  float alpha_ = 1.0f;
};

class AutoDestruct {
 public:
  enum class TimeType { Time = 0, Particle = 1 };

  float LifeTime = 5.0f;
  TimeType Type = TimeType::Time;

  // On creation: a particle effect lives twice its particle system's duration (when it has one).
  void OnCreate(float particle_duration);
  // True once the life is over (the owner destroys the object then).
  bool Update(float dt);
  float elapsed() const { return elapsed_; }

 private:
  float elapsed_ = 0.0f;
};

}  // namespace alpenglow::presentation

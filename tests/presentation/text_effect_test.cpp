/*
 * Checks the numbers and effects that appear and vanish over the stage. It covers the size tag put
 * before a number, how long an effect lives, how floating text rises and fades, and where the text
 * is placed relative to the camera. The cases are plain values with no world or renderer; time
 * advances just through the Update calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "presentation/effect_system.h"
#include "presentation/text_effect.h"

namespace alpenglow::presentation {
namespace {

struct PrefixCase {
  const char* text;
  const char* shown;
};

TEST(FloatingNumberText, SizePrefixByValue) {
  // The tag appears for text made of digits alone, from 10 upwards, with steps at 20 and 30. A
  // sign, dot, space or letter leaves the text as it is, so -30 gets no tag although 30 does.
  const PrefixCase cases[] = {
      {"7", "7"},
      {"9", "9"},
      {"10", "<size=6>10"},
      {"15", "<size=6>15"},
      {"19", "<size=6>19"},
      {"20", "<size=10>20"},
      {"25", "<size=10>25"},
      {"29", "<size=10>29"},
      {"30", "<size=14>30"},
      {"999", "<size=14>999"},
      {"-3", "-3"},
      {"-30", "-30"},
      {"0", "0"},
      {"", ""},
      {"MAX", "MAX"},
      {"12a", "12a"},
      {"1.5", "1.5"},
      {" 12", " 12"},
  };
  for (const PrefixCase& c : cases) EXPECT_EQ(FloatingNumberText(c.text), c.shown) << "text '" << c.text << "'";
}

// The settings of one effect and the LifeTime it must hold after OnCreate.
struct LifeCase {
  AutoDestruct::TimeType type;
  float life;
  float particle_duration;
  float expected_life;
};

TEST(AutoDestruct, LifeByType) {
  const LifeCase cases[] = {
      {AutoDestruct::TimeType::Time, 5.0f, 1.5f, 5.0f},     // time effects ignore particles
      {AutoDestruct::TimeType::Particle, 5.0f, 1.5f, 3.0f},  // twice the particle duration
      {AutoDestruct::TimeType::Particle, 5.0f, 0.0f, 5.0f},  // no particle system: own life
      {AutoDestruct::TimeType::Time, 0.6f, 0.0f, 0.6f},
  };
  for (const LifeCase& c : cases) {
    AutoDestruct d;
    d.Type = c.type;
    d.LifeTime = c.life;
    // OnCreate may overwrite LifeTime, so Type and LifeTime have to be set before it. A particle
    // effect with duration 1.5 ends up with 3.0 instead of its own 5.0.
    d.OnCreate(c.particle_duration);
    EXPECT_FLOAT_EQ(d.LifeTime, c.expected_life);
    // Alive until the life is reached, gone on the frame that reaches it.
    int frames = 0;
    while (!d.Update(0.25f)) ++frames;
    // The loop does not count the frame on which Update returns true, hence the added one. A life
    // of 0.6 is 2.4 steps of 0.25 and ends on frame 3. The small subtraction keeps float error
    // from rounding an exact 20 up to 21.
    EXPECT_EQ(frames + 1, static_cast<int>(std::ceil(c.expected_life / 0.25f - 1e-4f))) << c.expected_life;
  }
}

TEST(AutoDestruct, DefaultsAreFiveSecondsOfTime) {
  AutoDestruct d;
  EXPECT_FLOAT_EQ(d.LifeTime, 5.0f);
  EXPECT_EQ(d.Type, AutoDestruct::TimeType::Time);
}

TEST(TextEffect, RisesFromTheBaseAndFadesByItsCurves) {
  TextEffect t;
  t.Alpha = engine::KeyedCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  t.OffsetY = engine::KeyedCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  t.OffsetScale = 0.5f;
  t.LifeTime = 2.0f;
  // The start height of 9 is far from the expected values, so using it would show at once.
  t.Start({0.3f, 9.0f, -0.2f});
  struct Step {
    float dt;
    float alpha;
    float y;
  };
  // y = OffsetBaseY + OffsetY(t) * OffsetScale, t = elapsed / LifeTime; the start y is ignored.
  const Step steps[] = {{0.5f, 0.75f, 0.75f + 0.5f * 0.5f}, {0.5f, 0.5f, 0.75f + 1.0f * 0.5f}, {1.0f, 0.0f, 0.75f + 2.0f * 0.5f},
                        {1.0f, 0.0f, 0.75f + 2.0f * 0.5f}};  // past the end the curves hold
  // The first step reaches 0.5 of 2 seconds, a quarter of the life: alpha is 0.75 and the curve
  // gives 0.5, which OffsetScale halves, so y is 0.75 + 0.25 = 1.0.
  for (const Step& s : steps) {
    t.Update(s.dt);
    EXPECT_NEAR(t.alpha(), s.alpha, 1e-4f);
    EXPECT_NEAR(t.local_position().y, s.y, 1e-4f);
    EXPECT_FLOAT_EQ(t.local_position().x, 0.3f);
    EXPECT_FLOAT_EQ(t.local_position().z, -0.2f);
  }
}

struct PlaceCase {
  Vec3 camera;
  Vec3 at;
  Vec3 expected;
};

// The text moves one unit from its place toward the camera. From (3, 4, 0) the distance to the
// origin is 5, so the step is (0.6, 0.8) and the result (2.4, 3.2). With no distance there is no
// direction to move in, so the place is kept.
TEST(FloatingNumberPlace, OneUnitTowardTheCamera) {
  const PlaceCase cases[] = {
      {{0, 0, -8}, {0, 0, 0}, {0, 0, -1}},
      {{0, 0, 0}, {3, 4, 0}, {2.4f, 3.2f, 0}},
      {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},              // at the camera itself: unchanged
      {{1, 2, 3}, {1, 2, 3.000001f}, {1, 2, 3.000001f}},  // within 1e-5: unchanged
  };
  for (const PlaceCase& c : cases) {
    Vec3 p = EffectSystem::TextPlace(c.camera, c.at);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
  }
}

}  // namespace
}  // namespace alpenglow::presentation

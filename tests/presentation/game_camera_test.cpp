/*
 * Checks where the camera ends up after single updates with chosen targets, rates and frame times.
 * The goal is the climber, or the midpoint of climber and mountain, plus the offsets in force, and
 * an update covers rate times frame time of the way there. Many tests use rate 2 and a 0.5 s
 * frame, which lands on the goal in one step and leaves the goal itself to be compared.
 */
#include <gtest/gtest.h>

#include "presentation/game_camera.h"

namespace alpenglow::presentation {
namespace {

// The pan scale is zero so that no opening pan shifts the positions; the pan test turns it back
// on.
GameCamera PlainCamera() {
  GameCamera c;
  c.Offset = {0.0f, 1.0f, -8.0f};
  c.WinOffset = {1.0f, 0.5f, -2.0f};
  c.FistPanXScale = 0.0f;
  c.Start();
  return c;
}

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct FollowCase {
  float rate;
  float dt;
  float fraction;  // of the way to the goal covered in one frame
};

TEST(GameCamera, MovesTowardTheGoalByRateTimesFrame) {
  const FollowCase cases[] = {
      {2.0f, 0.5f, 1.0f},    // k = 1: there in one frame
      {2.0f, 0.8f, 1.0f},    // clamped to 1
      {0.2f, 0.5f, 0.1f},
      {0.75f, 1.0f / 60.0f, 0.0125f},
      {0.0f, 0.5f, 0.0f},
  };
  for (const FollowCase& c : cases) {
    GameCamera cam = PlainCamera();
    cam.Interporate = c.rate;
    // Starting at the origin makes the expected position simply the goal times the fraction. With
    // the goal at (10, 3, -8), rate 0.2 and a 0.5 s frame give (1, 0.3, -0.8).
    cam.SetPosition({0.0f, 0.0f, 0.0f});
    Vec3 climber{10.0f, 2.0f, 0.0f};
    Vec3 goal = climber + cam.Offset;
    cam.Update(c.dt, climber, std::nullopt);
    ExpectNear(cam.position(), goal * c.fraction);
  }
}

TEST(GameCamera, FramesTheMidpointOfClimberAndMountain) {
  GameCamera cam = PlainCamera();
  cam.Interporate = 2.0f;
  cam.Update(0.5f, Vec3{0, 0, 0}, Vec3{4, 2, 0});
  ExpectNear(cam.position(), Vec3{2, 1, 0} + cam.Offset);
}

TEST(GameCamera, TitleCameraIgnoresTheSecondTarget) {
  GameCamera cam = PlainCamera();
  // The true flag marks the title camera, which follows the climber alone. With the midpoint the
  // camera would stand at x = 5 instead of 1.
  cam.ForceMove(Vec3{0, 0, 0}, true);
  cam.Interporate = 2.0f;
  cam.Update(0.5f, Vec3{1, 0, 0}, Vec3{9, 0, 0});
  ExpectNear(cam.position(), Vec3{1, 0, 0} + cam.Offset);
}

TEST(GameCamera, WithoutTargetsStaysPut) {
  GameCamera cam = PlainCamera();
  cam.SetPosition({3, 4, 5});
  cam.Interporate = 2.0f;
  cam.Update(0.5f, std::nullopt, std::nullopt);
  ExpectNear(cam.position(), Vec3{3, 4, 5});
}

TEST(GameCamera, WinFramingAndDriftBack) {
  GameCamera cam = PlainCamera();
  Vec3 climber{0, 0, 0};
  cam.Interporate = 2.0f;
  cam.Update(0.5f, climber, std::nullopt);
  cam.IsWin = true;
  cam.Update(0.5f, climber, std::nullopt);
  ExpectNear(cam.position(), climber + cam.Offset + cam.WinOffset);
  // Clearing the flag drifts back at the current rate, not at once.
  cam.IsWin = false;
  cam.Interporate = 0.75f;
  cam.Update(0.4f, climber, std::nullopt);
  // The step is 0.75 * 0.4 = 0.3, so 0.7 of the win offset is still left.
  ExpectNear(cam.position(), climber + cam.Offset + cam.WinOffset * (1.0f - 0.3f));
}

TEST(GameCamera, ForceMoveJumps) {
  GameCamera cam = PlainCamera();
  cam.ForceMove(Vec3{2, 0, 0}, Vec3{6, 2, 0});
  // The two-target jump adds a lift of 0.15 to the midpoint framing, ending at (4, 2.15, -8). The
  // single-target jump below adds none.
  ExpectNear(cam.position(), Vec3{4, 1, 0} + cam.Offset + Vec3{0, 0.15f, 0});
  cam.ForceMove(Vec3{1, 1, 1}, false);
  ExpectNear(cam.position(), Vec3{1, 1, 1} + cam.Offset);
  EXPECT_FALSE(cam.isTitle());
}

TEST(GameCamera, FirstPanFollowsItsCurveOverTime) {
  GameCamera cam = PlainCamera();
  // The arguments are start time, start value, end time and end value: the curve falls from 2 at 0
  // s to 0 at 1 s, so it reads 1 at 0.5 s. The clock must advance before the curve is read, or the
  // pan would be 1 instead of 0.5.
  cam.FirstPanX = engine::KeyedCurve::Linear(0.0f, 2.0f, 1.0f, 0.0f);
  cam.FistPanXScale = 0.5f;
  cam.Interporate = 2.0f;
  cam.Update(0.5f, Vec3{0, 0, 0}, std::nullopt);  // elapsed 0.5: pan 1 * 0.5
  ExpectNear(cam.position(), cam.Offset + Vec3{0.5f, 0, 0});
}

TEST(GameCamera, StoppedCameraHoldsUntilForcedOrFollowingAgain) {
  GameCamera cam = PlainCamera();
  cam.Interporate = 2.0f;
  cam.SetPosition({1, 2, 3});
  cam.StopFollowing();
  cam.Update(0.5f, Vec3{10, 0, 0}, std::nullopt);
  ExpectNear(cam.position(), Vec3{1, 2, 3});
  EXPECT_FLOAT_EQ(cam.elapsed(), 0.5f);  // the pan clock runs on
  cam.Follow();
  cam.Update(0.5f, Vec3{10, 0, 0}, std::nullopt);
  ExpectNear(cam.position(), Vec3{10, 0, 0} + cam.Offset);
  // Placing the round's framing picks the targets up again too.
  cam.StopFollowing();
  cam.ForceMove(Vec3{0, 0, 0}, Vec3{2, 0, 0});
  EXPECT_TRUE(cam.following());
}

}  // namespace
}  // namespace alpenglow::presentation

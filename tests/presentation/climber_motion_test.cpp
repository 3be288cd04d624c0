/*
 * Drives a Player through fixed time steps and checks its speed, turning, footsteps, dust puffs
 * and height. Move chooses the gait and gives a first push, and Update then does the rest: it
 * eases the velocity, moves the figure, times sounds and puffs, and asks the ground hook for the
 * height. The hooks replace chance and terrain with fixed answers, so the counts can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "presentation/climber_motion.h"

namespace alpenglow::presentation {
namespace {

using MoveType = Player::MoveType;

// A climber on flat ground at height 0 that counts its footsteps.
struct CountingClimber {
  Player player;
  int sounds = 0;
  std::vector<Vec3> puffs;

  // The hooks capture this, so a CountingClimber must stay where it was made; a copy's player
  // would count into the old object.
  CountingClimber() {
    Player::Hooks h;
    h.random = [](float min, float max) { return 0.5f * (min + max); };  // 0.5 s between puffs
    h.step_effect = [this](Vec3 p) { puffs.push_back(p); };
    h.step_sound = [this] { ++sounds; };
    h.ground = [](float, float& height) {
      height = 0.0f;
      return true;
    };
    player.SetHooks(h);
  }
  void Run(float seconds, float dt = 0.02f) {
    // The small slack absorbs rounding in the summed time, so that 2.0 s at 0.02 s gives 100
    // updates and not 101.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) player.Update(dt);
  }
};

TEST(ClimberMotion, TargetSpeedOfEveryMoveType) {
  const std::pair<MoveType, float> cases[] = {
      {MoveType::None, 0.0f},  {MoveType::SlowWalk, 0.75f}, {MoveType::Walk, 1.0f},     {MoveType::Skip, 2.0f},
      {MoveType::Run, 3.0f},   {MoveType::Dash, 3.5f},      {MoveType::Back, -0.75f},   {MoveType::BackRun, -3.05f},
  };
  for (const auto& [mv, speed] : cases) {
    EXPECT_FLOAT_EQ(Player::TargetSpeed(mv), speed) << static_cast<int>(mv);
    CountingClimber c;
    c.player.Move(mv);
    c.player.Update(0.02f);
    // Vel() is the target speed, reached at once, while velocity() only eases towards it: after
    // this one update a runner's is still near 0.3, not 3.
    EXPECT_FLOAT_EQ(c.player.Vel(), speed);
  }
}

TEST(ClimberMotion, MoveStartsTheVelocityAndTurnsOnlyForBackwardMoves) {
  struct Case {
    MoveType mv;
    float start_x_velocity;
    float yaw;
  };
  const Case cases[] = {
      {MoveType::Walk, 0.25f, 0.0f},  {MoveType::Run, 0.25f, 0.0f},      {MoveType::None, 0.25f, 0.0f},
      {MoveType::Back, -0.25f, 220.0f}, {MoveType::BackRun, -0.25f, 220.0f},
  };
  for (const Case& c : cases) {
    Player p;
    // No update follows, so these values come from Move alone; even None gets the forward push of
    // 0.25.
    p.Move(c.mv);
    EXPECT_FLOAT_EQ(p.velocity().x, c.start_x_velocity);
    EXPECT_FLOAT_EQ(p.yaw(), c.yaw);
  }
}

TEST(ClimberMotion, BackwardTurnIsKeptByALaterForwardMove) {
  Player p;
  p.Move(MoveType::Back);
  p.Move(MoveType::Walk);
  EXPECT_FLOAT_EQ(p.yaw(), Player::kBackYaw);
}

TEST(ClimberMotion, VelocityApproachesTheTargetThenFriction) {
  // x += (target - x) * min(dt, 1), then friction takes 0.9 * dt of it.
  Player p;
  p.Move(MoveType::Run);
  p.Update(0.1f);
  // From 0.25 towards 3.0 for 0.1 s gives 0.525; friction then takes 0.04725 and leaves 0.47775.
  float v = 0.25f + (3.0f - 0.25f) * 0.1f;
  v -= v * 0.09f;
  EXPECT_NEAR(p.velocity().x, v, 1e-5f);
  EXPECT_FLOAT_EQ(p.velocity().y, -1.0f);
  EXPECT_GT(p.position().x, 0.0f);
}

TEST(ClimberMotion, StopKeepsDriftingToRest) {
  CountingClimber c;
  c.player.Move(MoveType::Walk);
  c.Run(2.0f);
  c.player.Stop();
  EXPECT_EQ(c.player.moveType(), MoveType::None);
  EXPECT_FLOAT_EQ(c.player.moveElapsed(), 0.0f);
  // With a target of zero each update keeps about 0.962 of the speed, so after 500 updates hardly
  // any is left and the last second moves less than a millimetre's worth.
  c.Run(10.0f);
  float x = c.player.position().x;
  c.Run(1.0f);
  EXPECT_NEAR(c.player.position().x, x, 1e-3f);
}

struct StepCase {
  MoveType mv;
  float seconds;
  int sounds;  // "StepDirt" every SEStepCycle / speed seconds
};

TEST(ClimberMotion, FootstepSoundsFollowTheSpeed) {
  const StepCase cases[] = {
      {MoveType::Walk, 2.0f, 4},      // 0.5 s apart
      {MoveType::Run, 2.0f, 12},      // 0.5 / 3 s apart
      {MoveType::SlowWalk, 2.0f, 3},  // 0.667 s apart
      {MoveType::Dash, 1.0f, 7},
      {MoveType::Skip, 1.0f, 4},
      {MoveType::Back, 3.0f, 0},      // backward moves and standing never step aloud
      {MoveType::BackRun, 3.0f, 0},
      {MoveType::None, 3.0f, 0},
  };
  for (const StepCase& c : cases) {
    CountingClimber cc;
    cc.player.Move(c.mv);
    // The extra 0.01 s adds one update, so that a step due right at the end is counted. Run's
    // twelve steps also need the time left over from one step to count towards the next: starting
    // again from zero would take nine updates a step, 108 in all, and only 101 are run.
    cc.Run(c.seconds + 0.01f);
    EXPECT_EQ(cc.sounds, c.sounds) << static_cast<int>(c.mv);
  }
}

TEST(ClimberMotion, PuffsEveryDrawnIntervalWhileMoving) {
  const std::pair<MoveType, int> cases[] = {{MoveType::Walk, 4}, {MoveType::Back, 4}, {MoveType::BackRun, 4}, {MoveType::None, 0}};
  for (const auto& [mv, puffs] : cases) {
    CountingClimber c;
    c.player.Move(mv);
    // The interval does not depend on speed: puffs fall due at 0.5, 1.0, 1.5 and 2.0 s for a walk
    // and a backward run alike.
    c.Run(2.05f);
    EXPECT_EQ(static_cast<int>(c.puffs.size()), puffs) << static_cast<int>(mv);
  }
}

TEST(ClimberMotion, PuffIsBehindAndAboveTheFeet) {
  CountingClimber c;
  // Starting away from the origin shows that the puff is placed relative to the climber.
  c.player.ForceMove({5.0f, 0.0f, 0.0f});
  c.player.Move(MoveType::Walk);
  c.Run(0.52f);
  ASSERT_FALSE(c.puffs.empty());
  Vec3 at = c.player.position();
  EXPECT_NEAR(c.puffs.front().y, at.y + 0.1f, 1e-4f);
  EXPECT_LT(c.puffs.front().x, at.x - 0.25f);
}

TEST(ClimberMotion, SeStopMutesSoundsForFiveSecondsButNotPuffs) {
  CountingClimber c;
  c.player.Move(MoveType::Run);
  c.player.SeStop();
  c.Run(4.9f);
  EXPECT_EQ(c.sounds, 0);
  EXPECT_GT(c.puffs.size(), 5u);
  // This brings the total to 6 s, a second past the mute, while running steps are only about 0.17
  // s apart.
  c.Run(1.1f);
  EXPECT_GT(c.sounds, 0);
}

TEST(ClimberMotion, LandsOnTheGroundBelow) {
  struct Case {
    float start_y;
    float ground;
    float expected;
  };
  const Case cases[] = {{2.0f, 0.5f, 0.5f}, {-1.0f, 0.5f, 0.5f}, {0.505f, 0.5f, 0.505f}};  // under 0.01 stays
  for (const Case& c : cases) {
    Player p;
    Player::Hooks h;
    h.ground = [g = c.ground](float, float& height) {
      height = g;
      return true;
    };
    p.SetHooks(h);
    p.ForceMove({0.0f, c.start_y, 0.0f});
    // One short update is enough from above or below: the height snaps to the ground and does not
    // fall towards it.
    p.Update(0.016f);
    EXPECT_NEAR(p.position().y, c.expected, 1e-5f);
  }
}

TEST(ClimberMotion, NoGroundKeepsTheHeight) {
  Player p;
  Player::Hooks h;
  // The hook leaves height unset when it returns false, so the result must be checked before the
  // height is used.
  h.ground = [](float, float&) { return false; };
  p.SetHooks(h);
  p.ForceMove({0.0f, 3.0f, 0.0f});
  p.Update(0.1f);
  EXPECT_FLOAT_EQ(p.position().y, 3.0f);
}

}  // namespace
}  // namespace alpenglow::presentation

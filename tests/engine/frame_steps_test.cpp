/*
 * Checks how the length of a frame becomes update steps. FrameClock supplies the length,
 * SplitFrame cuts it into steps no longer than kMaxStepSeconds, and World runs one Update for each
 * step. The parts are tested alone first and then together through a component that records the
 * deltas it sees.
 */
#include "engine/frame_steps.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <numeric>

#include "engine/world.h"

namespace alpenglow::engine {
namespace {

struct SplitCase {
  float delta;
  std::vector<float> steps;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.delta << " s"; }

class SplitFrameTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFrameTest, StepsAreClampedAndAddUp) {
  const SplitCase& c = GetParam();
  std::vector<float> steps = SplitFrame(c.delta);
  // A fatal check, because the loop below uses the same index for both lists.
  ASSERT_EQ(steps.size(), c.steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_NEAR(steps[i], c.steps[i], 1e-5f) << "step " << i;
    EXPECT_LE(steps[i], kMaxStepSeconds);
  }
}

// 0.2 must give exactly two steps, with no sliver left over from float rounding. Zero, negative,
// NaN and infinite lengths give no step.
INSTANTIATE_TEST_SUITE_P(
    Frames, SplitFrameTest,
    ::testing::Values(SplitCase{1.0f / 60.0f, {1.0f / 60.0f}}, SplitCase{0.1f, {0.1f}},
                      SplitCase{0.35f, {0.1f, 0.1f, 0.1f, 0.05f}}, SplitCase{0.2f, {0.1f, 0.1f}},
                      SplitCase{0.0f, {}}, SplitCase{-1.0f, {}},
                      SplitCase{std::numeric_limits<float>::quiet_NaN(), {}},
                      SplitCase{std::numeric_limits<float>::infinity(), {}}));

TEST(SplitFrame, StallIsCutAtTheStepLimit) {
  std::vector<float> steps = SplitFrame(30.0f, 0.1f, 10);
  // 30 s would need 300 steps; the limit of 10 keeps 1 s and drops the other 29.
  EXPECT_EQ(steps.size(), 10u);
  EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0.0f), 1.0f, 1e-4f);
}

TEST(FrameClock, FixedModeIgnoresTheWallClock) {
  FrameClock clock(ClockMode::Fixed, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(clock.NextDelta(0.0), 1.0f / 60.0f);
  // Five seconds went by on the wall clock, yet the delta stays at one fixed step.
  EXPECT_FLOAT_EQ(clock.NextDelta(5.0), 1.0f / 60.0f);
}

TEST(FrameClock, VariableModeMeasuresBetweenFrames) {
  FrameClock clock(ClockMode::Variable, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(clock.NextDelta(10.0), 1.0f / 60.0f);  // first frame has nothing to measure
  EXPECT_NEAR(clock.NextDelta(10.35), 0.35f, 1e-5f);
}

class StepCounter : public Component {
 public:
  std::vector<float> deltas;

 protected:
  void Update() override { deltas.push_back(time().delta); }
};

TEST(WorldFrame, LongFrameRunsSeveralClampedUpdates) {
  World world;
  auto& counter = world.CreateObject("counter").AddComponent<StepCounter>();
  world.Tick(0.35f);
  ASSERT_EQ(counter.deltas.size(), 4u);
  EXPECT_NEAR(counter.deltas[3], 0.05f, 1e-5f);
  EXPECT_NEAR(world.time().time, 0.35, 1e-5);
  // During an update delta is the length of the step, while frame_delta keeps the whole 0.35 s and
  // the frame number goes up by one, not four.
  EXPECT_FLOAT_EQ(world.time().frame_delta, 0.35f);
  EXPECT_EQ(world.time().frame, 1);
}

}  // namespace
}  // namespace alpenglow::engine

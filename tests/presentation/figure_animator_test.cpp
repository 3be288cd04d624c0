/*
 * Pins down the figures' animation data and the logic that plays it. The clip tables are searched
 * by state name, then an animator over one of them is played, cross-faded and advanced by explicit
 * time steps, so lengths, blends and follow-up states can be computed by hand. The hazard tests
 * check which state is picked from damage, strength and random draws, with the draws supplied by
 * the test.
 */
#include <gtest/gtest.h>

#include "data/climb_enums.h"
#include "presentation/figure_animator.h"
#include "presentation/stage_hazard.h"

namespace alpenglow::presentation {
namespace {

TEST(FigureClips, EveryStateTheGamePlaysExists) {
  // The director's states, the cards' motions, the moves, the companion's reactions and the map.
  const char* climber[] = {"IdleReady", "IdlePinch", "IdlePinch2", "IdleAction1", "Ready", "Talk", "Clear", "Clear2",
                           "GiveUp", "GiveUp2", "JoyCamp", "Walk", "SlowWalk", "Run", "Dash", "Skip", "Back", "BackRun",
                           "UseItem", "Build", "Eat", "Drink", "Jump", "Stretch", "Look", "Shout",
                           // the world map's figures
                           "IdleNormal", "RunLoop", "Land", "Item", "GameStart"};
  for (const char* s : climber) {
    auto it = ClimberClips().find(s);
    // Has to stop the test here, because the next check dereferences the iterator.
    ASSERT_NE(it, ClimberClips().end()) << s;
    EXPECT_GT(it->second.length, 0.0f) << s;
  }
  const char* hazard[] = {"Start", "IdleReady", "Ready", "Attack", "Attack2", "Attack3", "DamageLow", "Damage", "DamageHigh", "Vanish"};
  for (const char* s : hazard) EXPECT_NE(HazardClips().find(s), HazardClips().end()) << s;
}

TEST(FigureAnimator, ClipLengthsAndLooping) {
  const std::tuple<const char*, float, bool> cases[] = {
      {"IdleReady", 2.0f, true}, {"Walk", 1.0f, true}, {"Run", 0.6f, true}, {"Clear", 1.8f, false}, {"GiveUp", 2.0f, false}};
  for (const auto& [state, length, loops] : cases) {
    FigureAnimator a(ClimberClips());
    a.Play(state);
    EXPECT_FLOAT_EQ(a.CurrentClipLength(), length) << state;
    EXPECT_EQ(a.CurrentLoops(), loops) << state;
  }
}

// The fade's second argument is a share of the state being left, not seconds: 0.25 of the 2 s
// IdleReady gives 0.5 s. The new state is reported at once, while the blend is still running.
TEST(FigureAnimator, CrossFadeLastsAFractionOfTheLeftState) {
  FigureAnimator a(ClimberClips());
  a.Play("IdleReady");              // 2 s long
  a.CrossFade("Walk", 0.25f);       // 0.5 s blend
  EXPECT_EQ(a.state(), "Walk");
  a.Update(0.4f);
  EXPECT_TRUE(a.blending());
  // Brings the total to 0.51 s, just past the end of the blend.
  a.Update(0.11f);
  EXPECT_FALSE(a.blending());
  a.CrossFadeInFixedTime("Run", 0.0f);
  EXPECT_FALSE(a.blending());
}

TEST(FigureAnimator, OneShotsGoOnToTheirFollowUp) {
  struct Case {
    const char* state;
    bool pinch;
    const char* after;
  };
  const Case cases[] = {{"UseItem", false, "IdleReady"}, {"UseItem", true, "IdlePinch"}, {"Clear", false, "Clear"},
                        {"GiveUp", false, "GiveUp"}, {"Walk", false, "Walk"}};
  for (const Case& c : cases) {
    FigureAnimator a(ClimberClips());
    a.SetBool("IsPinch", c.pinch);
    a.Play(c.state);
    // 300 frames are 5 s, long enough for UseItem to end and hand over. Its follow-up is chosen by
    // the IsPinch flag, while Clear and GiveUp stay in their own state after their end.
    for (int i = 0; i < 300; ++i) a.Update(1.0f / 60.0f);
    EXPECT_EQ(a.state(), c.after) << c.state;
  }
}

TEST(FigureAnimator, NormalisedTimeAndUnknownStates) {
  FigureAnimator a(ClimberClips());
  a.Play("GiveUp");
  a.Update(1.0f);
  EXPECT_NEAR(a.CurrentNormalizedTime(), 0.5f, 1e-5f);
  // A fade to an unknown name is ignored and the current state goes on.
  a.CrossFade("NoSuchState", 0.1f);
  EXPECT_EQ(a.state(), "GiveUp");
  // The second argument is a normalised start, so Walk begins half way through.
  a.Play("Walk", 0.5f);
  EXPECT_NEAR(a.CurrentNormalizedTime(), 0.5f, 1e-5f);
}

TEST(FigureAnimator, VanishFadesTheHazardOut) {
  FigureAnimator a(HazardClips());
  a.Play("Vanish");
  a.Update(2.0f);
  EXPECT_NEAR(a.CurrentPose().fade, 0.0f, 1e-4f);
}

// The bands are below 10, 10 to 19, and 20 upwards. A cleared hazard overrides them: 5 alone would
// be DamageLow, but gives Vanish.
TEST(StageHazard, DamageLookByHeight) {
  const std::tuple<int, bool, const char*> cases[] = {
      {0, false, "DamageLow"}, {9, false, "DamageLow"}, {10, false, "Damage"}, {19, false, "Damage"},
      {20, false, "DamageHigh"}, {99, false, "DamageHigh"}, {5, true, "Vanish"}};
  for (const auto& [dmg, cleared, state] : cases) EXPECT_STREQ(StageHazard::DamageState(dmg, cleared), state) << dmg;
}

// A strength of 15 gives Attack3 even on low draws, while 14 does not. Below that the first draw
// separates Attack from a variant, and for Gust the second draw decides which: 0.3 gives Attack3,
// 0.6 gives Attack2.
TEST(StageHazard, AttackStateByKindAndDraws) {
  struct Case {
    EnemyAttack::Type type;
    int atk;
    float first, second;
    const char* state;
  };
  const Case cases[] = {
      {EnemyAttack::Type::Slope, 5, 0.2f, 0.2f, "Attack"},
      {EnemyAttack::Type::Slope, 5, 0.7f, 0.2f, "Attack2"},
      {EnemyAttack::Type::Slope, 15, 0.2f, 0.2f, "Attack3"},  // a strong hazard of any kind
      {EnemyAttack::Type::Gust, 5, 0.7f, 0.3f, "Attack3"},
      {EnemyAttack::Type::Gust, 5, 0.7f, 0.6f, "Attack2"},
      {EnemyAttack::Type::Fog, 14, 0.2f, 0.2f, "Attack"},
  };
  for (const Case& c : cases) {
    StageHazard h(c.type);
    int n = 0;
    // The scripted source returns the first value once and the second on later calls, so the order
    // in which AttackAnim draws matters.
    h.AttackAnim(nullptr, c.atk, [&] { return n++ == 0 ? c.first : c.second; });
    EXPECT_EQ(h.animator().state(), c.state) << static_cast<int>(c.type) << " atk " << c.atk;
  }
}

}  // namespace
}  // namespace alpenglow::presentation

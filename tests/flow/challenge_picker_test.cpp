// The challenge level picker and the announcement of an opened level.
#include <gtest/gtest.h>

#include "data/save_enums.h"
#include "deal_camp_fixture.h"
#include "engine/game_object.h"
#include "flow/challenge/challenge_picker.h"
#include "flow/challenge/views/challenge_toast.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

using testing::FlowGame;
using L = ChallengeLevels;

// Each row starts a game of its own, makes one choice in the picker and then checks the saved
// level, the refresh callback, the help label and the two arrows against each other.
TEST(ChallengePicker, TheLevelMovesBetweenZeroAndTheHighestOpened) {
  struct Case {
    const char* name;
    L current, max;
    const char* choice;
    bool accepted;
    L after;
  };
  // A choice moves one step: Up from None with HighPriceGear open lands on NormalRouteLong, not on
  // the highest level. A refused choice, whether at a limit or unknown, leaves the level alone.
  const Case cases[] = {
      {"up", L::None, L::HighPriceGear, "Up", true, L::NormalRouteLong},
      {"up stops at the highest level", L::HighPriceGear, L::HighPriceGear, "Up", false, L::HighPriceGear},
      {"down", L::HighPriceGear, L::HighPriceGear, "Down", true, L::NormalRouteLong},
      {"down stops at 0", L::None, L::EarlyBranch, "Down", false, L::None},
      {"nothing opened", L::None, L::None, "Up", false, L::None},
      {"an unknown choice", L::None, L::EarlyBranch, "Sideways", false, L::None},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter gives every row its own folder name, so no row starts from a save that an
    // earlier one left behind.
    FlowGame g("picker_" + std::to_string(n++));
    ASSERT_TRUE(g.started());
    // Written before the picker is created, so that its first frame already shows the row's level.
    g.save().player_difficulty[PlayerTypes::Player] = {c.current, c.max};
    UIChallenge* p = UIChallenge::Create(g.runner().world());
    ASSERT_NE(p, nullptr);
    g.RunFrames(1);  // the picker starts and shows the level
    // Hooked up after the first frame, so the count covers the choice alone: one refresh when it
    // is accepted, none when it is refused.
    int refreshed = 0;
    p->SetOnRefresh([&] { ++refreshed; });
    EXPECT_EQ(UIChallenge::Inst(), p);
    EXPECT_EQ(p->Choose(c.choice), c.accepted);
    EXPECT_EQ(g.save().ChallengeCurrent(), c.after);
    EXPECT_EQ(refreshed, c.accepted ? 1 : 0);
    // The arrows are judged on the level after the move. Going up from None to NormalRouteLong
    // with HighPriceGear open leaves both of them usable.
    const int level = static_cast<int>(c.after);
    EXPECT_EQ(p->HelpLabel(), "Challenge_" + std::to_string(level));
    EXPECT_EQ(UIChallenge::HoverHelpLabel(), p->HelpLabel());
    EXPECT_EQ(p->CanUp(), level < static_cast<int>(c.max));
    EXPECT_EQ(p->CanDown(), level > 0);
  }
}

// The toast is followed from its announcement through a replacement until it has faded out
// completely.
TEST(ChallengeToast, AnOpenedLevelIsAnnouncedAndTheToastGoesBackOutOfSight) {
  FlowGame g("toast");
  ASSERT_TRUE(g.started());
  UIChallengeToast::ShowIn(g.runner().world(), 3);
  UIChallengeToast* t = UIChallengeToast::Inst();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->value(), 3);
  EXPECT_FALSE(t->Message().empty());
  EXPECT_TRUE(t->showing());
  // No result runs (the map's announcement): the windows the player opens over it cover it.
  const engine::GameObject* modal = Util::GetModalRoot();
  ASSERT_NE(modal, nullptr);
  EXPECT_LT(t->object().draw_order(), modal->draw_order());
  const auto& history = SoundManager::Inst().History();
  // FlowGame clears the sound history once the game has started, so an entry found here was played
  // after that.
  EXPECT_NE(std::find(history.begin(), history.end(), "se:SE2_ChallengeOpen"), history.end());
  // A second announcement replaces the first on the same toast.
  UIChallengeToast::ShowIn(g.runner().world(), 4);
  EXPECT_EQ(UIChallengeToast::Inst(), t);
  EXPECT_EQ(t->value(), 4);
  // The wait is limited to 600 frames, so a toast that never finishes fails the test instead of
  // hanging it.
  ASSERT_TRUE(g.RunUntil([&] { return !t->showing(); }, 600));
  EXPECT_FLOAT_EQ(t->object().alpha(), 0.0f);
}

}  // namespace
}  // namespace alpenglow

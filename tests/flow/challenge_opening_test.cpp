// How challenge levels open: the first on the world map after every mountain is cleared, each
// further one by clearing the Fuji mountain on the highest level opened.
#include <gtest/gtest.h>

#include "data/save_enums.h"
#include "flow/challenge/challenge_opening.h"
#include "progress/save_data.h"

namespace alpenglow {
namespace {

using L = ChallengeLevels;
using P = PlayerTypes;

// Each row puts one climber's current and highest levels into a fresh save, reports one mountain's
// result, and checks what was opened. The return value is the number of the newly opened level, or
// 0 when nothing opens.
TEST(ChallengeOpening, TheFujiMountainOpensTheNextLevelOnlyOnTheHighestOne) {
  struct Case {
    const char* name;
    P climber;
    const char* mountain;
    bool cleared;
    L current, max;
    int opened;
    L maxAfter;
  };
  // In the first row both levels are NormalRouteLong, so clearing A10 returns 2 and raises the
  // highest level to HighPriceGear. In the second row the climb was on NormalRouteLong while
  // EarlyBranch was already open, so the same clear returns 0. DoubleBoss is the top of the range
  // and stays where it is.
  const Case cases[] = {
      {"cleared at the highest level", P::Player, "A10", true, L::NormalRouteLong, L::NormalRouteLong, 2,
       L::HighPriceGear},
      {"below the highest level opens nothing", P::Player, "A10", true, L::NormalRouteLong, L::EarlyBranch, 0,
       L::EarlyBranch},
      {"level 1 is not opened by the Fuji rule", P::Player, "A10", true, L::None, L::None, 0, L::None},
      {"nothing past 10", P::Player, "A10", true, L::DoubleBoss, L::DoubleBoss, 0, L::DoubleBoss},
      {"9 opens 10", P::Player, "A10", true, L::NormalRouteExRate, L::NormalRouteExRate, 10, L::DoubleBoss},
      {"a loss opens nothing", P::Player, "A10", false, L::EarlyBranch, L::EarlyBranch, 0, L::EarlyBranch},
      {"another mountain opens nothing", P::Player, "A09", true, L::EarlyBranch, L::EarlyBranch, 0, L::EarlyBranch},
      {"the companion's Fuji mountain is B10", P::Friend, "B10", true, L::EarlyBranch, L::EarlyBranch, 4,
       L::DisableGearAtDeal},
      {"the main climber's Fuji is not the companion's", P::Friend, "A10", true, L::EarlyBranch, L::EarlyBranch, 0,
       L::EarlyBranch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData save;
    save.PlayerType = c.climber;
    save.player_difficulty[c.climber] = {c.current, c.max};
    // Taken by value before the call, so it still holds the old entry when the last check compares
    // it. The other climber's entry is not written here, so the dereference relies on a fresh save
    // already having one for both climbers.
    const SaveData::Difficulty other = *save.player_difficulty.Find(c.climber == P::Player ? P::Friend : P::Player);
    EXPECT_EQ(OpenChallengeByFuji(save, c.mountain, c.cleared), c.opened);
    EXPECT_EQ(save.player_difficulty.Find(c.climber)->Max, c.maxAfter);
    // Opening a level raises the highest one but does not select it: the level the climber plays
    // on stays as it was.
    EXPECT_EQ(save.player_difficulty.Find(c.climber)->Current, c.current);
    EXPECT_EQ(*save.player_difficulty.Find(c.climber == P::Player ? P::Friend : P::Player), other);
  }
}

// The two flags work separately: AllCleared_A opens the main climber's first level and
// AllCleared_B the companion's. The call returns true when it opened a level for at least one of
// them.
TEST(ChallengeOpening, TheFirstLevelOpensForEveryClimberThatClearedEverything) {
  struct Case {
    const char* name;
    std::vector<SaveFlags> flags;
    L playerMax, friendMax;
    bool opened;
    L playerAfter, friendAfter;
  };
  // The last row guards progress: with the flag set and EarlyBranch already open, the call must
  // return false and must not pull the highest level back to NormalRouteLong.
  const Case cases[] = {
      {"nothing cleared", {}, L::None, L::None, false, L::None, L::None},
      {"the main climber's set", {SaveFlags::AllCleared_A}, L::None, L::None, true, L::NormalRouteLong, L::None},
      {"both sets", {SaveFlags::AllCleared_A, SaveFlags::AllCleared_B}, L::None, L::None, true, L::NormalRouteLong,
       L::NormalRouteLong},
      {"already open stays as it is", {SaveFlags::AllCleared_A}, L::EarlyBranch, L::None, false, L::EarlyBranch,
       L::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData save;
    for (SaveFlags f : c.flags) save.SetFlag(f);
    save.player_difficulty[P::Player].Max = c.playerMax;
    save.player_difficulty[P::Friend].Max = c.friendMax;
    EXPECT_EQ(OpenFirstChallengeLevels(save), c.opened);
    EXPECT_EQ(save.player_difficulty.Find(P::Player)->Max, c.playerAfter);
    EXPECT_EQ(save.player_difficulty.Find(P::Friend)->Max, c.friendAfter);
  }
}

TEST(ChallengeOpening, ADamagedRecordWithoutTheClimbersEntryStillOpens) {
  SaveData save;
  // Removes the entries a fresh save comes with, so the opening has to create the companion's
  // entry itself instead of relying on finding one.
  save.player_difficulty.clear();
  save.SetFlag(SaveFlags::AllCleared_B);
  EXPECT_TRUE(OpenFirstChallengeLevels(save));
  // Find gives null for a missing entry, so this has to stop the test before the next line
  // dereferences the result.
  ASSERT_NE(save.player_difficulty.Find(P::Friend), nullptr);
  EXPECT_EQ(save.player_difficulty.Find(P::Friend)->Max, L::NormalRouteLong);
}

}  // namespace
}  // namespace alpenglow

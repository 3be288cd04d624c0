// The climb's score: every part, the summit bonus, and the challenge score's rounding of halves
// to the even neighbour on the 32-bit float product.
#include <gtest/gtest.h>

#include "../battle/rules_fixture.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "flow/result/result_score.h"
#include "sample_cards.h"

namespace alpenglow {
namespace {

using testing::RulesTest;
using G = Gear::Type;
using S = Gear::SpecialType;

TEST(ChallengeScore, HalvesGoToTheEvenNeighbour) {
  struct Case {
    int base;
    int level;
    int score;
  };
  // Each challenge level is worth a tenth of the base. Neighbouring halves go opposite ways, 81.5
  // up to 82 and 82.5 down to 82, so neither rounding halves up nor cutting them off would pass.
  const Case cases[] = {
      {805, 1, 80},   // 80.5 -> 80
      {815, 1, 82},   // 81.5 -> 82
      {825, 1, 82},   // 82.5 -> 82
      {835, 1, 84},   // 83.5 -> 84
      {45, 1, 4},     // 4.5 -> 4
      {55, 1, 6},     // 5.5 -> 6
      {5, 1, 0},      // 0.5 -> 0
      {125, 3, 38},   // 37.5 -> 38
      {405, 2, 81},   // 81
      {805, 10, 805}, // 805
      {1234, 0, 0},
      {0, 7, 0},
      {804, 1, 80},   // 80.4 -> 80
      {806, 1, 81},   // 80.6 -> 81
  };
  for (const Case& c : cases) EXPECT_EQ(ChallengeScoreOf(c.base, c.level), c.score) << c.base << " x " << c.level;
}

class ResultScore : public RulesTest {
 protected:
  // A 10-card climb with gears of price 30 and 50 and 25 stones at 200 m.
  void TypicalClimb() {
    // The ten cards are spread over all four piles, 4 + 3 + 2 + 1, so a score that missed a pile
    // would not reach 100.
    ps->Deck = {sample_card::Walk, sample_card::Walk, sample_card::Walk, sample_card::Run};
    ps->CardHand = {sample_card::ZigZag, sample_card::Food, sample_card::Breath};
    ps->CardUsed = {sample_card::Walk, sample_card::Walk};
    ps->CardTrash = {sample_card::Run};
    Gear(G::Bell, S::None).Price = 30;
    Gear(G::Doll, S::None).Price = 50;
    // The score test calls this once per case on the same run state. Without the clearing, the
    // second case would hold four gears worth 160.
    ps->Gears.clear();
    ps->Gears.push_back(G::Bell);
    ps->Gears.push_back(G::Doll);
    ps->Money = 25;
    ctx.Height = 200;
    ctx.Round = 4;
  }
};

TEST_F(ResultScore, EveryPartOfTheScore) {
  struct Case {
    const char* name;
    bool cleared;
    ChallengeLevels level;
    int clear, challenge, total;
  };
  // The base is 200 + 100 + 80 + 25 = 405, and the summit adds 400 to make 805. The challenge part
  // is a share of that base: 80.5 becomes 80 at level 1, and 405 at level 2 gives 81, for totals
  // of 885 and 486.
  const Case cases[] = {
      {"lost at no challenge level", false, ChallengeLevels::None, 0, 0, 405},
      {"the summit doubles the height once more", true, ChallengeLevels::None, 400, 0, 805},
      {"the summit at level 1: 80.5 rounds to 80", true, ChallengeLevels::NormalRouteLong, 400, 80, 885},
      {"lost at level 2: 81", false, ChallengeLevels::HighPriceGear, 0, 81, 486},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypicalClimb();
    // The challenge level must be set before the calculator is made, because the score is taken in
    // its constructor.
    AtChallenge(c.level);
    const CScoreCalculater s(*ps, c.cleared);
    EXPECT_EQ(s.Round, 4);
    EXPECT_EQ(s.Height, 200);
    EXPECT_EQ(s.CardScore, 100);
    EXPECT_EQ(s.GearScore, 80);
    EXPECT_EQ(s.StoneScore, 25);
    EXPECT_EQ(s.ClearScore, c.clear);
    EXPECT_EQ(s.ChallengeScore, c.challenge);
    EXPECT_EQ(s.TotalScore, c.total);
  }
}

TEST_F(ResultScore, GearsCountAtTheirMasterPriceWhateverTheRound) {
  TypicalClimb();
  AtChallenge(ChallengeLevels::HighPriceGear);  // a camp would charge 1.4 x in round 4
  ctx.Round = 4;
  // With the raised prices the two gears would come to 112, not 80.
  EXPECT_EQ(CScoreCalculater(*ps, false).GearScore, 80);
}

TEST_F(ResultScore, AGearWithoutARecordIsWorthNothingAndTheRestStillCounts) {
  TypicalClimb();
  ps->Gears.push_back(G::Wire);  // no record in this master set
  const CScoreCalculater s(*ps, false);
  EXPECT_EQ(s.GearScore, 80);
  EXPECT_EQ(s.TotalScore, 405);
}

TEST_F(ResultScore, WithoutARunStateEverythingIsZero) {
  // A null run state is allowed and gives a score of zeros.
  const CScoreCalculater s = CScoreCalculater::FromRun(nullptr);
  EXPECT_EQ(s.TotalScore, 0);
  EXPECT_EQ(s.BaseScore(), 0);
}

TEST_F(ResultScore, TheScoreIsTakenWhenMadeAndLaterStonesDoNotChangeIt) {
  TypicalClimb();
  const CScoreCalculater atLoss(*ps, false);
  ps->GainMoney(40);  // the lost round's pool paid out afterwards
  // Moving the hand into the deck keeps the count at ten cards, so the card part would be 100 at
  // either time. The stones are what could tell a late reading from an early one.
  ps->Deck.insert(ps->Deck.end(), ps->CardHand.begin(), ps->CardHand.end());
  ps->CardHand.clear();
  EXPECT_EQ(atLoss.StoneScore, 25);
  EXPECT_EQ(atLoss.CardScore, 100);
  EXPECT_EQ(atLoss.TotalScore, 405);
}

}  // namespace
}  // namespace alpenglow

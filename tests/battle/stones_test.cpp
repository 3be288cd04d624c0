// The stone pool: thrown stones are never lost (and the small collection helpers).
#include "battle/stones.h"

#include <map>

#include "battle/collection_ext.h"

#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

class StonesTest : public RulesTest {
 protected:
  // Built after the RulesTest constructor has filled ctx and destroyed before ctx goes.
  StonePool pool{ctx};
};

// Landing moves one stone from flight to pool, so the two counts still add up to the 3 thrown.
TEST_F(StonesTest, OnlyLandedStonesAreInThePool) {
  pool.Throw(3, 10);
  EXPECT_EQ(pool.InFlight(), 3);
  EXPECT_EQ(pool.Pool(), 0);
  EXPECT_TRUE(pool.Land());
  EXPECT_EQ(pool.Pool(), 1);
  EXPECT_EQ(pool.InFlight(), 2);
  EXPECT_EQ(view.Sounds("IntoTheBucket"), 1);
}

// A throw of zero or fewer changes no count and is not reported to the view either.
TEST_F(StonesTest, LandingWithNothingInFlightDoesNothing) {
  EXPECT_FALSE(pool.Land());
  EXPECT_EQ(pool.LandAll(), 0);
  pool.Throw(0, 5);
  pool.Throw(-2, 5);
  EXPECT_EQ(pool.InFlight(), 0);
  EXPECT_EQ(view.thrown, 0);
}

// LandAll returns just the stones it moved itself: 5 thrown less 1 already landed gives 4.
TEST_F(StonesTest, LeavingTheSceneLandsEveryStoneInFlight) {
  pool.Throw(5, 10);
  pool.Land();
  EXPECT_EQ(pool.LandAll(), 4);
  EXPECT_EQ(pool.Pool(), 5);
  EXPECT_EQ(pool.InFlight(), 0);
}

// In the second case 2 stones have landed and PayOut brings in the other 4, so 6 are paid. A bonus
// goes straight to the pool: 0 landed, 6 in flight and 10 added pay 16.
TEST_F(StonesTest, PayingOutLandsTheRestFirst) {
  struct Case {
    int thrown, landed, bonus, paid;
  } cases[] = {{6, 6, 0, 6}, {6, 2, 0, 6}, {6, 0, 10, 16}, {0, 0, 10, 10}};
  // A fresh player and pool per case keep earlier money out of the sums.
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    StonePool s(ctx);
    s.Throw(c.thrown, 10);
    for (int i = 0; i < c.landed; ++i) s.Land();
    s.Add(c.bonus);
    EXPECT_EQ(s.PayOut(p), c.paid);
    EXPECT_EQ(p.Money, c.paid);
    EXPECT_EQ(p.MoneyByMountain, c.paid);
    EXPECT_EQ(s.Pool(), 0);
    EXPECT_EQ(s.InFlight(), 0);
  }
}

}  // namespace
}  // namespace alpenglow::testing


namespace alpenglow::testing {
namespace {

TEST(CollectionExt, OrEmptyIfNullGivesTheCollectionOrAnEmptyOne) {
  const std::vector<int> v = {1, 2};
  EXPECT_EQ(OrEmptyIfNull(&v).size(), 2u);
  EXPECT_TRUE(OrEmptyIfNull<std::vector<int>>(nullptr).empty());
}

TEST(CollectionExt, RemoveTakesEveryMatchingKey) {
  std::map<int, int> m = {{1, 10}, {2, 0}, {3, 30}, {4, 0}};
  DictionaryExtension::Remove(m, [](int, int value) { return value == 0; });
  EXPECT_EQ(m, (std::map<int, int>{{1, 10}, {3, 30}}));
}

}  // namespace
}  // namespace alpenglow::testing

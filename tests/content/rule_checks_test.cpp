// The checks of what the rules rely on, on small inline tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "master_fixture.h"

namespace alpenglow {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ErrorLines;
using testing::MasterFixture;

// One inline table: the name without ".csv", and the text with its header line first. Both
// pointers are meant for string literals, which live as long as the program, so nothing here owns
// or frees them.
struct Rows {
  const char* table;
  const char* csv;
};

// Shared by the failing and the passing test. The passing one leaves the expected text empty and
// never reads it.
struct Case {
  const char* what;
  std::vector<Rows> rows;
  const char* expected;  // the start of one error line: file, row, column and message
};

// Starts from a fresh fixture for each case, so rows from one case cannot affect the next. The
// tables are added in the order listed, and the fixture is returned by value for the caller to
// build.
MasterFixture With(const std::vector<Rows>& rows) {
  MasterFixture f;
  for (const Rows& r : rows) f.Rows(r.table, r.csv);
  return f;
}

TEST(RuleChecks, EachProblemIsReportedAtItsCell) {
  // Where a rule spans records, the case holds both sides. The twin gears have 0.5 in row 2 and
  // 0.25 in row 3; the first value is the one in use, so the error falls on row 3. For the auto
  // gear built by another card, both cards are defined and FRoader fills the Roader column, so the
  // mismatch with Walker is what gets reported rather than a missing card.
  const Case cases[] = {
      {"an interval of 0 in SPValue2",
       {{"Gear", "Type,SPType,SPValue1,SPValue2,CounterType\nTeaSet,HealByTurn,3,0,Up\n"}},
       "Gear.csv:2:17: SPValue2: HealByTurn acts every SPValue2 events; the interval must be 1 or more"},
      {"an interval of 0 for a hazard-strike counter",
       {{"Gear", "Type,SPType,SPValue1\nPedometer,BatPlusByHike,1\n"}},
       "Gear.csv:2:17: SPValue2: BatPlusByHike acts every SPValue2 events"},
      {"an interval of 0 in SPValue1",
       {{"Gear", "Type,SPType,SPValueF\nHealByDeck,HealDeckByShufle,0.5\n"}},
       "Gear.csv:2:15: SPValue1: HealDeckByShufle acts every SPValue1 events; the interval must be 1 or more"},
      {"a Down counter that starts empty",
       {{"Gear", "Type,SPType,CounterType\nBell,PreventFirst,Down\n"}},
       "Gear.csv:2:15: SPValue1: a Down counter starts at SPValue1, which must be 1 or more"},
      {"a rockfall guard without charges",
       {{"Gear", "Type,SPType,SPValue1,CounterType\nHelmet,PreventRock,1,Up\n"}},
       "Gear.csv:2:18: CounterType: a PreventRock gear blocks while its counter is above 0"},
      {"a gear without an effect",
       {{"Gear", "Type,Price\nPole,30\n"}},
       "Gear.csv:2:14: SPType: the gear has no effect (None)"},
      {"an effect that acts nowhere",
       {{"Gear", "Type,SPType\nPole,DrawByTurn\n"}},
       "Gear.csv:2:14: SPType: DrawByTurn has no effect in the rules"},
      {"an auto gear effect on a gear",
       {{"Gear", "Type,SPType,SPValue1\nPole,DefTempByTurn,2\n"}},
       "Gear.csv:2:14: SPType: DefTempByTurn works on auto gears only; on a gear it does nothing"},
      {"a heal factor of 0",
       {{"Gear", "Type,SPType\nHealBoost,HealBoost\n"}},
       "Gear.csv:2:16: SPValueF: a HealBoost factor multiplies every heal; it must be above 0"},
      {"twins that disagree on a value read from the first gear",
       {{"Gear", "Type,SPType,SPValueF\nAtkTempStayHalf,AtkTempStayHalf,0.5\nFAtkTempStayHalf,AtkTempStayHalf,0.25\n"}},
       "Gear.csv:3:16: SPValueF: AtkTempStayHalf acts with the values of the first gear of that special type "
       "(row 2, 0.5); this gear's value would never be used"},
      {"camp heals that disagree",
       {{"Gear", "Type,SPType,SPValue1\nShraf,HealByCamp,10\nKochel,HealByCamp,6\n"}},
       "Gear.csv:3:15: SPValue1: HealByCamp acts with the values of the first gear of that special type (row 2, 10)"},
      {"an auto gear Down counter that starts empty",
       {{"Card", "Type,Category,Round,Floater\nFFloater,Item,TRUE,1\n"},
        {"AutoGear", "Type,Card,AutoType,AutoValue2,CounterType\nFloater,FFloater,PreventByTurn,3,Down\n"}},
       "AutoGear.csv:2:15: AutoValue1: a Down counter starts at AutoValue1, which must be 1 or more"},
      {"an auto gear effect without a turn step",
       {{"Card", "Type,Category,Round,Walker\nFWalker,Item,TRUE,1\n"},
        {"AutoGear", "Type,Card,AutoType,AutoValue1,AutoValue2\nWalker,FWalker,DefPlus,2,1\n"}},
       "AutoGear.csv:2:14: AutoType: DefPlus has no turn step for auto gears"},
      {"a counting auto gear that releases nothing",
       {{"Card", "Type,Category,Round,Balbum\nFBalbum,Item,TRUE,1\n"},
        {"AutoGear", "Type,Card,AutoType,AutoValue2,ReleaseType,ReleaseValue1\nBalbum,FBalbum,CountUp,1,AtkTempByTurn,2\n"}},
       "AutoGear.csv:2:18: ReleaseType: a CountUp auto gear releases through AtkTempByCount or BatPlusByCountWithHot; "
       "AtkTempByTurn does nothing"},
      {"an auto gear built by another card",
       {{"Card", "Type,Category,Round,Walker,Roader\nFWalker,Item,TRUE,1,\nFRoader,Item,TRUE,,1\n"},
        {"AutoGear", "Type,Card,AutoType,AutoValue1,AutoValue2\nWalker,FRoader,DefTempByTurn,2,1\n"}},
       "AutoGear.csv:2:2: Card: FRoader builds a Roader, not a Walker"},
      {"an auto gear whose card builds nothing",
       {{"Card", "Type,Category\nFRun,Attack\n"},
        {"AutoGear", "Type,Card,AutoType,AutoValue1,AutoValue2\nWalker,FRun,DefTempByTurn,2,1\n"}},
       "AutoGear.csv:2:2: Card: FRun builds no auto gear"},
      {"an auto gear without a card",
       {{"AutoGear", "Type,AutoType,AutoValue1,AutoValue2\nWalker,DefTempByTurn,2,1\n"}},
       "AutoGear.csv:2:2: Card: no card named; releasing the auto gear returns its building card"},
      {"a card that builds an auto gear nobody defined",
       {{"Card", "Type,Category,Round,Charm\nFCharm,Item,TRUE,1\n"}},
       "Card.csv:2:74: Charm: the card builds a Charm, which has no record in AutoGear.csv"},
      {"a bad Prevent",
       {{"Condition", "Type,Category,Timing\nPrevent,Bad,Eternal\n"}},
       "Condition.csv:2:2: Category: Prevent is a good condition"},
      {"a bad extra draw",
       {{"Condition", "Type,Category,Timing\nTurnDrawOne,Bad,AfterDraw\n"}},
       "Condition.csv:2:2: Category: TurnDrawOne is a good condition"},
      {"an aurora that never ends",
       {{"Condition", "Type,Category,Timing\nAurora,Bad,Eternal\n"}},
       "Condition.csv:2:3: Timing: Aurora stops every other countdown until it counts down itself"},
      {"a penalty card of another rarity",
       {{"Card", "Type,Rarity,Category\nFGlow,Normal,CantUse\n"}},
       "Card.csv:2:7: Rarity: FGlow is put into the deck by hazards and must be a Penalty card"},
      {"a fallback card that cannot end the turn",
       {{"Card", "Type,Category\nNullity,Item\n"}},
       "Card.csv:2:8: Category: Nullity is dealt when nothing in hand can be played; it must be an Attack card"},
      {"a fallback card that costs battery",
       {{"Card", "Type,Category,Battery\nFNullity,Attack,1\n"}},
       "Card.csv:2:14: Battery: FNullity is dealt when nothing in hand can be played; it must cost 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One matching line is enough, so a short row may raise other errors without failing its case.
    // It also means that this test does not notice surplus errors. HasSubstr lets an expected text
    // stop early, as the camp heal case does after the first gear's value. The temporary fixture
    // lives until the whole statement ends, so it is still there while ErrorLines reads the
    // result.
    EXPECT_THAT(ErrorLines(With(c.rows).Build()), Contains(HasSubstr(c.expected)));
  }
}

// The same kinds of rows, filled in as the rules want them, raise nothing.
TEST(RuleChecks, RowsThatFitTheRulesPass) {
  // These rows sit close to the failing ones and mark where the rules stop. PreventFirst with an
  // empty SPValue1 passes here because its counter is None, while the same effect with a Down
  // counter is an error above. HealByTurn passes with an interval of 3, and Aurora with
  // AfterAction instead of Eternal. An empty Battery on FNullity is accepted just like the 0 on
  // Nullity. The CountUp gizmos release through the two effects that the rule names.
  const Case cases[] = {
      {"interval and counter gears",
       {{"Gear",
         "Type,Rarity,SPType,SPValue1,SPValueF,SPValue2,CounterType\n"
         "TeaSet,Normal,HealByTurn,3,,3,Up\nHelmet,Rare,PreventRock,1,,,Down\n"
         "HealByDeck,Rare,HealDeckByShufle,1,0.5,,None\nHealBoost,Rare,HealBoost,,1.5,,None\n"
         "Bell,Normal,PreventFirst,,,,None\n"}},
       ""},
      {"twins with the same values",
       {{"Gear",
         "Type,Rarity,SPType,SPValueF\nAtkTempStayHalf,Normal,AtkTempStayHalf,0.5\n"
         "FAtkTempStayHalf,Normal,AtkTempStayHalf,0.5\n"}},
       ""},
      {"gizmos and their cards",
       {{"Card", "Type,Rarity,Category,Round,Walker,Balbum,Turbine\nFWalker,Normal,Item,TRUE,1,,\n"
                 "FBalbum,Rare,Item,TRUE,,1,\nFTurbine,Rare,Item,TRUE,,,1\n"},
        {"AutoGear",
         "Type,Card,Rarity,Move,AutoType,AutoValue1,AutoValue2,ReleaseType,ReleaseValue1,ReleaseValue2,CounterType\n"
         "Walker,FWalker,Normal,Walk,DefTempByTurn,2,1,DefTempByTurn,4,,None\n"
         "Balbum,FBalbum,Rare,Fly,CountUp,,1,AtkTempByCount,2,,Up\n"
         "Turbine,FTurbine,Rare,Walk,CountUp,,1,BatPlusByCountWithHot,1,1,Up\n"}},
       ""},
      {"conditions",
       {{"Condition", "Type,Category,Timing\nPrevent,Good,Eternal\nTurnDrawOne,Good,AfterDraw\nAurora,Bad,AfterAction\n"
                      "SlipDmg,Bad,BeforeDraw\n"}},
       ""},
      {"penalty and fallback cards",
       {{"Card", "Type,Rarity,Category,Battery\nGlow,Penalty,CantUse,\nFGrope,Penalty,CantUse,\nNullity,Normal,Attack,0\n"
                 "FNullity,Normal,Attack,\n"}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stricter than the test above: the list has to be empty, so an error from any check fails the
    // case. That is why these rows fill in columns such as Rarity that the failing rows can leave
    // out, and why a new check may require more columns here.
    EXPECT_THAT(ErrorLines(With(c.rows).Build()), ElementsAre());
  }
}

}  // namespace
}  // namespace alpenglow

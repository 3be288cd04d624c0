// The player and mountain panels' arithmetic: easing and rounding, the life text, battery cells,
// modifier flushes, forecast faces, the height bar and the station text.
#include <gtest/gtest.h>

#include "battle/arithmetic.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/help_enums.h"
#include "data/records.h"
#include "ui/mountain_panel_model.h"
#include "ui/player_status_panel_model.h"
#include "ui_fixture.h"

namespace alpenglow {
namespace {

using H = HelpTextType;

// Pins down the numbers and strings the panels show, mostly through tables of inputs and expected
// results. Plain functions are called once per row, while the battery cells and the flush tracker
// remember their previous input, so their steps form a sequence and can't be reordered. The tests
// that need records or a player status use this fixture; the others run without it.
class Panels : public testing::WidgetTest {};

TEST_F(Panels, LifeTextRoundsTheShownLifeAndShowsTheRealMaximum) {
  struct Case {
    float shown;
    int mhp;
    int add;
    std::string text;
  };
  const std::string up = Tag(FontColorType::StatusNumUp);
  // The two halves show rounding to even: 12.5 goes down to 12 and 11.5 goes up to 12. The maximum
  // is printed without the bonus, which follows in its own span.
  const Case cases[] = {
      {12.5f, 60, 0, "12 / 60"},
      {11.5f, 60, 0, "12 / 60"},
      {49.6f, 55, 0, "50 / 55"},
      {40.0f, 50, 5, "40 / 50" + up + " +5</color>"},  // the bonus in the raised colour, digits included
  };
  for (const Case& c : cases) EXPECT_EQ(LifeText(c.shown, c.mhp, c.add), c.text) << c.shown;
}

TEST(PanelMath, ShownValuesEaseAndMoneyRoundsHalfToEven) {
  EXPECT_FLOAT_EQ(EaseShown(0.0f, 10.0f, 0.5f, 0.1f), 0.5f);
  EXPECT_FLOAT_EQ(EaseShown(0.0f, 10.0f, 0.5f, 4.0f), 10.0f) << "k is clamped to 1";
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
}

TEST(PanelMath, BatteryCellsFlashOnlyNewlyChargedCells) {
  struct Step {
    int mbp, bp;
    bool changed;
    std::string shown, charged, flash;  // one character per cell of the first six
  };
  const Step steps[] = {
      {5, 1, true, "111110", "100000", "100000"},
      {5, 3, true, "111110", "111000", "011000"},
      {5, 3, false, "111110", "111000", "000000"},
      {6, 3, true, "111111", "111000", "000000"},  // capacity alone flashes nothing new
      {6, 1, true, "111111", "100000", "000000"},  // a payment
      {6, 2, true, "111111", "110000", "010000"},  // charged again: flashes again
  };
  // One object serves all steps, as a flash is the difference from the previous charge: going from
  // 1 to 3 flashes the second and third cells only.
  BatteryCells cells(10);
  for (const Step& s : steps) {
    // The result tells whether capacity or charge differs from the last call. An unchanged call
    // still matters, because it ends the flashes of the call before.
    EXPECT_EQ(cells.Update(s.mbp, s.bp), s.changed);
    std::string shown, charged, flash;
    for (int i = 0; i < 6; ++i) {
      const BatteryCell& c = cells.Cells()[static_cast<size_t>(i)];
      shown += c.Shown ? '1' : '0';
      charged += c.Charged ? '1' : '0';
      flash += c.Flash ? '1' : '0';
    }
    EXPECT_EQ(shown, s.shown) << s.mbp << "/" << s.bp;
    EXPECT_EQ(charged, s.charged) << s.mbp << "/" << s.bp;
    EXPECT_EQ(flash, s.flash) << s.mbp << "/" << s.bp;
  }
}

TEST_F(Panels, ModifierRowBuffsThenConditions) {
  // The row takes a condition's picture and help from this record, and its value from the player's
  // Conditions.
  MstConditionEntity fog;
  fog.Type = Condition::Type::HiddenNextAtk;
  fog.Help = H::Fog;
  fog.Image = "SM_Fog";
  data->Condition.push_back(fog);
  ps->BuffRound.Attack = 2;
  ps->BuffNextTemp.Defence = 1;
  ps->ChainPowCount = 0;
  ps->Conditions.Set(Condition::Type::HiddenNextAtk, 2);
  const std::vector<ModifierEntry> row = PlayerModifierRow(*ps);
  // Exactly three entries: the two buffs set above come first, the condition last. ASSERT stops
  // here on a wrong size, before the indexing below could run past the end.
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[0], (ModifierEntry{"AttackPlus", H::RoundAtkPow, 2, Condition::Type::None}));
  EXPECT_EQ(row[1], (ModifierEntry{"DefenceTempNextPlus", H::NextTempDefPow, 1, Condition::Type::None}));
  EXPECT_EQ(row[2], (ModifierEntry{"SM_Fog", H::Fog, 2, Condition::Type::HiddenNextAtk}));
}

TEST(PanelMath, ModifierFlushesWhenNewOrGrown) {
  ModifierFlushTracker t;
  const ModifierEntry a{"A", H::RoundAtkPow, 1, Condition::Type::None};
  const ModifierEntry b{"B", H::TempDefPow, 2, Condition::Type::None};
  // The returned numbers are positions in the row passed in, not values. A first appearance counts
  // as growth.
  EXPECT_EQ(t.Step({a}), (std::vector<int>{0}));
  EXPECT_EQ(t.Step({a}), (std::vector<int>{})) << "unchanged";
  ModifierEntry a2 = a;
  a2.Value = 3;
  // The first entry grew from 1 to 3 and the second is new, so both positions are returned.
  EXPECT_EQ(t.Step({a2, b}), (std::vector<int>{0, 1}));
  a2.Value = 1;
  EXPECT_EQ(t.Step({a2, b}), (std::vector<int>{})) << "shrinking does not flush";
}

TEST(Forecast, FontSizes) {
  // Values sit on both sides of each step: 32 up to 9, 38 up to 19, 44 up to 29, 47 up to 99. From
  // 100 on the size drops back to 32, where a third digit needs the room.
  const std::pair<int, int> cases[] = {{0, 32}, {9, 32}, {10, 38}, {19, 38}, {20, 44}, {29, 44}, {30, 47}, {99, 47}, {100, 32}, {250, 32}};
  for (auto [v, size] : cases) EXPECT_EQ(GetAttackFontSize(v), size) << v;
}

TEST(Forecast, HiddenSlots) {
  using A = EnemyAttack::Type;
  struct Case {
    int slot;
    bool hidden;
    A next;
    bool want;
  };
  // Slot 0 stays visible even with the hidden flag set, and slot 1 follows the flag alone. Slot 2
  // is also hidden when next is Fog, whatever the flag says.
  const Case cases[] = {
      {0, true, A::Fog, false}, {1, false, A::Fog, false}, {1, true, A::Slope, true},
      {2, false, A::Fog, true}, {2, false, A::Wind, false}, {2, true, A::Slope, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ForecastSlotHidden(c.slot, c.hidden, c.next), c.want) << c.slot;
}

TEST(Forecast, Faces) {
  using A = EnemyAttack::Type;
  struct Case {
    const char* name;
    A type;
    int num, prev, ex;
    bool hide;
    A picture;
    std::string number, exText;
    bool punch;
  };
  // The punch marks a visible number that rose: 0 to 5 and 100 to 120 punch, while 12 to 12, the
  // drop from 9 to 5 and the hidden rise to 25 don't. A hidden number is a question mark at size
  // 32, so its size can't give away that 25 would use 44.
  const Case cases[] = {
      {"plain", A::Wind, 12, 12, 3, false, A::Wind, "<size=38>12</size>", "3", false},
      {"ex of one shows none", A::Wind, 5, 0, 1, false, A::Wind, "<size=32>5</size>", "", true},
      {"scree never shows ex", A::Scree, 5, 9, 4, false, A::Scree, "<size=32>5</size>", "", false},
      {"hidden", A::Rain, 25, 0, 3, true, A::Unknown, "<size=32>?</size>", "", false},
      {"hundred or more at 32", A::Slope, 120, 100, 0, false, A::Slope, "<size=32>120</size>", "", true},
  };
  for (const Case& c : cases) {
    MstEnemyDeckEntity d;
    d.Type = c.type;
    const ForecastFace f = MakeForecastFace(d, c.num, c.prev, c.ex, c.hide);
    EXPECT_EQ(f.Picture, c.picture) << c.name;
    // The real hazard stays in the face even when the picture is Unknown.
    EXPECT_EQ(f.Hazard, c.type) << c.name;
    EXPECT_EQ(f.NumberText, c.number) << c.name;
    EXPECT_EQ(f.ExText, c.exText) << c.name;
    EXPECT_EQ(f.Punch, c.punch) << c.name;
  }
}

TEST(HeightBar, EasesPerFrameAndKeepsTheDamagingColourAboveHalf) {
  float shown = 100.0f;
  // The factor is the share of the gap that remains: 60 + 40 * 0.8 = 92.
  shown = EaseBar(shown, 60, 0.8f);
  EXPECT_FLOAT_EQ(shown, 92.0f);
  EXPECT_TRUE(BarIsDamaging(shown, 60));
  // The shown value is rounded before it is compared with the target: 60.6 and 60.51 become 61,
  // still above 60.
  EXPECT_TRUE(BarIsDamaging(60.6f, 60));
  EXPECT_TRUE(BarIsDamaging(60.51f, 60));
  EXPECT_FALSE(BarIsDamaging(60.5f, 60)) << "rounds to 60 (half to even)";
  EXPECT_FALSE(BarIsDamaging(59.0f, 60)) << "growing bar";
}

TEST(Station, Text) {
  struct Case {
    int round;
    bool doubleBoss;
    int phase;
    std::string text;
  };
  // The suffix needs both round 9 and a double boss, and phase counts from zero, so phase 1 reads
  // "-2". Round 3 with the flag set stays plain.
  const Case cases[] = {
      {9, true, 0, "st.9-1"}, {9, true, 1, "st.9-2"}, {9, false, 0, "st.9"}, {3, true, 0, "st.3"}, {1, false, 0, "st.1"},
  };
  for (const Case& c : cases) EXPECT_EQ(StationText(c.round, c.doubleBoss, c.phase), c.text);
}

// The first round's caption says "Trailhead"; the height display beside it says the same word,
// never "st.0", in either language.
TEST_F(Panels, TheFirstStationIsTheTrailheadAsInTheCaption) {
  MstTextEntity t;
  t.Label = "MountainStart";
  t.Text = "登山口";
  t.Text_en = "Trailhead";
  data->Text.push_back(t);
  DB::Install(data);
  // Round 0 takes its text from the MountainStart record, with or without a double boss.
  EXPECT_EQ(StationText(0, false, 0), "Trailhead");
  EXPECT_EQ(StationText(0, true, 0), "Trailhead");
  // The language is read at each call, so the same arguments now give the Text field in place of
  // Text_en.
  Lang::Now = Lang::Type::Jp;
  EXPECT_EQ(StationText(0, false, 0), "登山口");
}

}  // namespace
}  // namespace alpenglow

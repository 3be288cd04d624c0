// The two-tap choice of the card widget and the touch focus registry.
#include <gtest/gtest.h>

#include <vector>

#include "data/condition_enums.h"
#include "ui/card_tap.h"
#include "ui/touch_input_system.h"

namespace alpenglow {
namespace {

// Drives the tap functions and the focus registry through short scripts and compares what they
// return. A set of flags starts empty and is passed through CardTap twice; the first call records
// the tap, the second yields the mode's action. CardClick then reads the same flags and decides on
// balloon, step effect and clearing, so it has to follow the taps. The registry tests tie several
// cards together: touching one entry runs the actions of others, which is how an earlier first tap
// is dropped.
TEST(CardTap, SecondTapActsByMode) {
  struct Case {
    CardMode mode;
    bool canUse;
    CardAction action;
    bool scale;
    bool sound;
  };
  // The scale and sound columns describe the first tap, the action column the second. Row two is a
  // refused use: with canUse false the second tap still sets DoubleClicked but returns None.
  const Case cases[] = {
      {CardMode::ForUse, true, CardAction::Decide, false, true},
      {CardMode::ForUse, false, CardAction::None, false, true},
      {CardMode::Get, true, CardAction::MoveToDeck, false, true},
      {CardMode::GetImmediate, true, CardAction::AddToDeck, false, true},
      {CardMode::Search, true, CardAction::Pick, true, false},
      {CardMode::View, true, CardAction::OpaqueOnly, true, false},
      {CardMode::Hold, true, CardAction::OpaqueOnly, false, true},
      {CardMode::IntoDeck, true, CardAction::OpaqueOnly, false, false},
  };
  for (const Case& c : cases) {
    // Fresh flags for each row, since a leftover Clicked would turn the first tap into a second
    // one.
    CardTapFlags f;
    const CardTapResult first = CardTap(c.mode, f, c.canUse);
    EXPECT_EQ(first.Action, CardAction::None) << static_cast<int>(c.mode);
    EXPECT_EQ(first.PickSound, c.sound) << static_cast<int>(c.mode);
    EXPECT_EQ(first.ScaleUp, c.scale) << static_cast<int>(c.mode);
    EXPECT_TRUE(f.Clicked && f.Hovered && !f.DoubleClicked);
    const CardTapResult second = CardTap(c.mode, f, c.canUse);
    EXPECT_EQ(second.Action, c.action) << static_cast<int>(c.mode);
    EXPECT_FALSE(second.PickSound) << "already hovered";
    EXPECT_TRUE(f.DoubleClicked);
  }
}

TEST(CardTap, ClickEffectsOfTheSecondTap) {
  using C = Condition::Type;
  struct Case {
    const char* name;
    CardMode mode;
    C seal;
    bool canUse;
    bool isFriend;
    std::string balloon;
    bool step;
    bool cleared;
  };
  const Case cases[] = {
      {"played", CardMode::ForUse, C::None, true, false, "", true, true},
      {"rain seal", CardMode::ForUse, C::CantItem, false, false, "CantUseByRain", false, false},
      {"dark seal, friend", CardMode::ForUse, C::HandSeal, false, true, "CantUseByDarkF", false, false},
      {"empty battery", CardMode::ForUse, C::LackBattery, false, false, "CantUseByBattery", false, false},
      {"unusable without a seal", CardMode::ForUse, C::None, false, false, "", false, false},
      {"reward", CardMode::Get, C::None, true, false, "", true, true},
      {"deal", CardMode::Hold, C::None, true, false, "", false, true},
      {"list: not pickable, flags stay", CardMode::Search, C::None, true, false, "", false, false},
  };
  for (const Case& c : cases) {
    CardTapFlags f;
    CardTap(c.mode, f, c.canUse);
    CardTap(c.mode, f, c.canUse);
    // The balloon depends on seal and isFriend only when the card can't be used, and a refusal
    // leaves the flags set.
    const CardClickEffect e = CardClick(c.mode, f, c.seal, c.canUse, c.isFriend);
    EXPECT_EQ(e.BalloonText, c.balloon) << c.name;
    EXPECT_EQ(e.StepEffect, c.step) << c.name;
    EXPECT_EQ(e.ClearFlagsAndHelp, c.cleared) << c.name;
    EXPECT_EQ(f.Clicked, !c.cleared) << c.name;
    EXPECT_EQ(e.RunClickGo, c.mode == CardMode::Hold) << c.name;
  }
}

TEST(CardTap, FirstTapOnlyHasNoClickEffect) {
  CardTapFlags f;
  CardTap(CardMode::ForUse, f, true);
  const CardClickEffect e = CardClick(CardMode::ForUse, f, Condition::Type::None, true, false);
  EXPECT_FALSE(e.StepEffect);
  EXPECT_TRUE(f.Clicked);
}

TEST(TouchFocus, TouchingAnotherCardForgetsTheFirstTap) {
  TouchInputSystem& reg = TouchInputSystem::Inst();
  // The registry is one shared instance, so entries left by another test have to go first.
  reg.Clear();
  CardTapFlags a, b;
  const int ia = reg.Add([&] { a.Clear(); });
  const int ib = reg.Add([&] { b.Clear(); });
  EXPECT_EQ(ib, ia + 1);
  // A, then B, then B: B is played, A's tap forgotten.
  CardTap(CardMode::ForUse, a, true);
  reg.Touch(ia);
  EXPECT_FALSE(reg.IsDoubleClicked);
  reg.Touch(ib);
  const CardTapResult b1 = CardTap(CardMode::ForUse, b, true);
  EXPECT_FALSE(a.Clicked);
  // Touching the same entry twice in a row must not run its own action: b.Clear() here would make
  // the next tap a first tap, and b2 would be None.
  reg.Touch(ib);
  EXPECT_TRUE(reg.IsDoubleClicked);
  const CardTapResult b2 = CardTap(CardMode::ForUse, b, true);
  EXPECT_EQ(b1.Action, CardAction::None);
  EXPECT_EQ(b2.Action, CardAction::Decide);
  reg.Remove(ia);
  reg.Remove(ib);
  EXPECT_EQ(reg.Count(), 0u);
}

TEST(TouchFocus, AnActionMayRemoveOtherEntries) {
  TouchInputSystem& reg = TouchInputSystem::Inst();
  reg.Clear();
  // Captured by reference because the id is known only after the action that uses it has been
  // added.
  int second = 0;
  int runs = 0;
  const int toucher = reg.Add({});
  reg.Add([&] { reg.Remove(second); ++runs; });
  second = reg.Add([&] { ++runs; });
  // Expects one run: the middle entry removes the last before its turn. Visiting them in the
  // opposite order would count two.
  reg.Touch(toucher);
  EXPECT_EQ(runs, 1);
  // The actions hold references to this test's locals, so they must not outlive it in the shared
  // registry.
  reg.Clear();
}

}  // namespace
}  // namespace alpenglow

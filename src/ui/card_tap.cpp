/*
 * Turns taps on a card into answers the widget carries out, without drawing or reading input
 * itself. CardTap runs first and raises the shared flags step by step; CardClick follows in the
 * same click, acts only once DoubleClicked is set, and may clear the flags so that the next tap
 * counts as a first one again.
 */
#include "ui/card_tap.h"

#include "data/condition_enums.h"

namespace alpenglow {

bool IsPickableMode(CardMode iMode) {
  return iMode == CardMode::ForUse || iMode == CardMode::Get || iMode == CardMode::GetImmediate || iMode == CardMode::Hold;
}

CardTapResult CardTap(CardMode iMode, CardTapFlags& ioFlags, bool canUse) {
  CardTapResult r;
  const bool was_hovered = ioFlags.Hovered;
  ioFlags.Hovered = true;
  r.ScaleUp = iMode == CardMode::Search || iMode == CardMode::View;
  // Uses the hover state from before this tap, so a card already hovered does not sound again.
  r.PickSound = !was_hovered && IsPickableMode(iMode);
  if (!ioFlags.Clicked) {
    ioFlags.Clicked = true;
    return r;
  }
  ioFlags.DoubleClicked = true;
  switch (iMode) {
    case CardMode::ForUse: r.Action = canUse ? CardAction::Decide : CardAction::None; break;
    case CardMode::Get: r.Action = CardAction::MoveToDeck; break;
    case CardMode::GetImmediate: r.Action = CardAction::AddToDeck; break;
    case CardMode::Search: r.Action = CardAction::Pick; break;
    case CardMode::View:
    case CardMode::Hold:
    case CardMode::IntoDeck: r.Action = CardAction::OpaqueOnly; break;
  }
  return r;
}

CardClickEffect CardClick(CardMode iMode, CardTapFlags& ioFlags, Condition::Type iSeal, bool canUse, bool isFriend) {
  CardClickEffect e;
  if (!ioFlags.DoubleClicked || !IsPickableMode(iMode)) return e;
  if (iMode == CardMode::Get || iMode == CardMode::GetImmediate) e.StepEffect = true;
  if (iMode == CardMode::Hold) e.RunClickGo = true;
  if (iMode == CardMode::ForUse) {
    const char* key = iSeal == Condition::Type::CantItem      ? "CantUseByRain"
                      : iSeal == Condition::Type::HandSeal    ? "CantUseByDark"
                      : iSeal == Condition::Type::LackBattery ? "CantUseByBattery"
                                                              : nullptr;
    // A seal answers before canUse is looked at and keeps the flags, so another tap repeats the
    // remark. With HandSeal and isFriend the key is "CantUseByDarkF".
    if (key != nullptr) {
      e.BalloonText = std::string(key) + (isFriend ? "F" : "");
      return e;
    }
    if (!canUse) return e;
    e.StepEffect = true;
  }
  ioFlags.Clear();
  e.ClearFlagsAndHelp = true;
  return e;
}

}  // namespace alpenglow

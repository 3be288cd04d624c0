#pragma once
// The card widget's two-tap choice without the screen: a first tap selects (and shows help), a
// second tap on the same card acts by mode. The widget carries out what the steps answer.
#include <string>

#include "data/enum_decls.h"


namespace alpenglow {

enum class CardMode : int32_t { ForUse = 0, Get = 1, GetImmediate = 2, Search = 3, View = 4, Hold = 5, IntoDeck = 6 };

// Modes whose cards can be taken (lift on hover, pick sound, step effect).
bool IsPickableMode(CardMode iMode);

struct CardTapFlags {
  bool Hovered = false;
  bool Clicked = false;
  bool DoubleClicked = false;
  void Clear() { *this = CardTapFlags{}; }
};

enum class CardAction {
  None,          // first tap
  Decide,        // ForUse: play the card
  MoveToDeck,    // Get: fly into the deck and decide
  AddToDeck,     // GetImmediate: append to the deck, then the card action
  Pick,          // Search: fully opaque, then the card action
  OpaqueOnly,    // View, Hold, IntoDeck
};

struct CardTapResult {
  bool ScaleUp = false;    // Search and View grow to 1.15
  bool PickSound = false;  // "PickCard"
  CardAction Action = CardAction::None;
};

// The tap logic (step 1 to 6): updates the flags. `canUse` matters only for ForUse.
CardTapResult CardTap(CardMode iMode, CardTapFlags& ioFlags, bool canUse);

// What follows the tap logic in the same click.
struct CardClickEffect {
  bool StepEffect = false;
  bool RunClickGo = false;       // Hold: the deal's selection
  std::string BalloonText;        // ForUse, sealed: the companion's remark (a text key)
  bool ClearFlagsAndHelp = false; // flags cleared and the help closed at once
};

CardClickEffect CardClick(CardMode iMode, CardTapFlags& ioFlags, Condition::Type iSeal, bool canUse, bool isFriend);

}  // namespace alpenglow

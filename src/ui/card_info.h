#pragma once
// What a card widget writes: its three values with their colours, the battery badge, the info
// lines, and the terms its hover help explains. In the hand (`forUse` given) the values are the
// climber's current totals; everywhere else the printed values.
#include <string>
#include <vector>

#include "data/help_enums.h"


namespace alpenglow {

struct MstCardEntity;
class PlayerStatus;

struct CardValues {
  std::string Attack;   // rich text
  std::string Defence;  // rich text
  std::string Heal;     // rich text
  bool ShowBattery = false;
  std::string Battery;  // plain digits
};

// `forUse`: the climber whose totals the hand shows; null outside the battle hand.
CardValues MakeCardValues(const MstCardEntity& iCard, const PlayerStatus* forUse);

// One line of the info text, before it is joined.
struct CardInfoLine {
  HelpTextType Term = HelpTextType::None;
  std::string Text;  // rich text
  bool operator==(const CardInfoLine&) const = default;
};

std::vector<CardInfoLine> MakeCardInfoLines(const MstCardEntity& iCard, const PlayerStatus* forUse);
// The lines joined with line breaks, trimmed.
std::string MakeCardInfoText(const MstCardEntity& iCard, const PlayerStatus* forUse);

// The card's help terms in the order the hover help adds them. An auto gear card contributes its
// sub term (`Walker`, ...) followed by `AutoGear`; `subFirst` lists those sub terms.
struct CardHelpTerm {
  HelpTextType Term = HelpTextType::None;
  HelpTextType SubFirst = HelpTextType::None;  // a sub panel filled before the term's own
  bool operator==(const CardHelpTerm&) const = default;
};
std::vector<CardHelpTerm> CardHelpTerms(const MstCardEntity& iCard);

// A card name that needs two lines, with its break where a reader expects it: English breaks at
// its spaces (returned as it is); a Japanese name breaks after the particle nearest its middle
// ("ジェネレーターを" / "組む") rather than inside a word.
std::string BreakCardName(const std::string& iName);

// The name of a help term in the current language ("" without a record).
std::string HelpTermName(HelpTextType iType);
// "{term} {value}" with the term coloured.
std::string GetHelpString(HelpTextType iType, int iValue);

}  // namespace alpenglow

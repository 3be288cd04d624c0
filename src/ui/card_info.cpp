/*
 * Turns a card record into the texts shown for it: a name broken in two, coloured attack, guard
 * and heal values, the lines of the card face and the terms of its hover help. The last two come
 * from the tables kInfoRows and kHelpRows, where each row pairs a test on the card with a term,
 * and the order of rows is the order of the output. A PlayerStatus, when given, supplies totals
 * for the values, while the table rows read the card alone. MakeCardInfoText joins the lines of
 * MakeCardInfoLines, which takes its first ones from MakeCardValues.
 */
#include "ui/card_info.h"

#include <functional>

#include "battle/player_status.h"
#include "data/card_classes.h"
#include "data/db.h"
#include "data/help_enums.h"
#include "data/records.h"
#include "core/utf8.h"
#include "ui/c_font_color.h"

namespace alpenglow {
namespace {

using H = HelpTextType;
using C = MstCardEntity;

// TermOnly shows just the name, for effects whose amount is left out, such as Prevent.
// TermAndNumber adds the amount, so a card with DrawHot 2 shows the Heat term followed by 2.
enum class Form { TermOnly, TermAndNumber };

// One possible line of the card face. Test and Number are plain function pointers, which works
// because the table's lambdas capture nothing; a row can therefore judge only the card it is
// handed, not the player.
struct InfoRow {
  bool (*Test)(const C&);
  H Term;
  Form Shape;
  int (*Number)(const C&);
};

// Fills Number in the TermOnly rows, where it is never called, so that the table holds no null
// pointer.
int Zero(const C&) { return 0; }

// Lines after the three values, in the order the card face lists them.
const InfoRow kInfoRows[] = {
    {[](const C& c) { return c.DrawHot > 0; }, H::Heat, Form::TermAndNumber, [](const C& c) { return c.DrawHot; }},
    {[](const C& c) { return c.DrawCold > 0; }, H::Ice, Form::TermAndNumber, [](const C& c) { return c.DrawCold; }},
    {[](const C& c) { return c.DrawRain > 0; }, H::Flood, Form::TermAndNumber, [](const C& c) { return c.DrawRain; }},
    {[](const C& c) { return c.DrawDark > 0; }, H::Grope, Form::TermAndNumber, [](const C& c) { return c.DrawDark; }},
    {[](const C& c) { return c.DrawEnemyPow > 0; }, H::Crack, Form::TermAndNumber, [](const C& c) { return c.DrawEnemyPow; }},
    {[](const C& c) { return c.TurnHeal > 0; }, H::Sunlight, Form::TermAndNumber, [](const C& c) { return c.TurnHeal; }},
    {[](const C& c) { return c.AtkBuffTemp_Calced() != 0; }, H::TempAtkPow, Form::TermAndNumber, [](const C& c) { return c.AtkBuffTemp_Calced(); }},
    {[](const C& c) { return c.DefBuffTemp != 0; }, H::TempDefPow, Form::TermAndNumber, [](const C& c) { return c.DefBuffTemp; }},
    {[](const C& c) { return c.AtkBuffNextTemp != 0; }, H::NextTempAtkPow, Form::TermAndNumber, [](const C& c) { return c.AtkBuffNextTemp; }},
    {[](const C& c) { return c.DefBuffNextTemp != 0; }, H::NextTempDefPow, Form::TermAndNumber, [](const C& c) { return c.DefBuffNextTemp; }},
    {[](const C& c) { return c.AtkBuffRound != 0; }, H::RoundAtkPow, Form::TermAndNumber, [](const C& c) { return c.AtkBuffRound; }},
    {[](const C& c) { return c.DefBuffRound != 0; }, H::RoundDefPow, Form::TermAndNumber, [](const C& c) { return c.DefBuffRound; }},
    {[](const C& c) { return c.AntiBadStatus != 0; }, H::AntiBadStatus, Form::TermOnly, Zero},
    {[](const C& c) { return c.MHPPlusByDefeat != 0; }, H::MHPPlusByDefeat, Form::TermAndNumber, [](const C& c) { return c.MHPPlusByDefeat; }},
    {[](const C& c) { return c.Prevent > 0; }, H::Prevent, Form::TermOnly, Zero},
    {[](const C& c) { return c.SearchDeck > 0; }, H::SearchDeck, Form::TermOnly, Zero},
    {[](const C& c) { return c.SearchUsed > 0; }, H::SearchUsed, Form::TermOnly, Zero},
    {[](const C& c) { return c.ChainPow != 0; }, H::ChainPow, Form::TermOnly, Zero},
    {[](const C& c) { return c.ChainMulti != 0; }, H::Miracle, Form::TermAndNumber, [](const C& c) { return c.ChainMulti; }},
    {[](const C& c) { return c.AtkBuffTempMulti != 0; }, H::HoldingHands, Form::TermAndNumber, [](const C& c) { return c.AtkBuffTempMulti; }},
    {[](const C& c) { return c.AtkBuffTempMultiUp != 0; }, H::Overed, Form::TermAndNumber, [](const C& c) { return c.AtkBuffTempMultiUp; }},
    {[](const C& c) { return c.DefMulti != 0; }, H::Signal, Form::TermOnly, Zero},
    {[](const C& c) { return c.DrawPowRound != 0; }, H::GoodFeel, Form::TermAndNumber, [](const C& c) { return c.DrawPowRound; }},
    {[](const C& c) { return c.DrawDefBuffNextTemp != 0; }, H::Silent, Form::TermAndNumber, [](const C& c) { return c.DrawDefBuffNextTemp; }},
    {[](const C& c) { return c.AtkByDef > 0; }, H::Strong, Form::TermOnly, Zero},
    {[](const C& c) { return c.AtkByAutoGear > 0; }, H::Force, Form::TermAndNumber, [](const C& c) { return c.AtkByAutoGear; }},
    {[](const C& c) { return c.AtkDefByInHand > 0; }, H::Hero, Form::TermAndNumber, [](const C& c) { return c.AtkDefByInHand; }},
    {[](const C& c) { return c.DefByInHand > 0; }, H::Timid, Form::TermAndNumber, [](const C& c) { return c.DefByInHand; }},
    {[](const C& c) { return c.HealUpByInHand > 0; }, H::Covered, Form::TermAndNumber, [](const C& c) { return c.HealUpByInHand; }},
    {[](const C& c) { return c.DefByAtkTemp > 0; }, H::Soul, Form::TermOnly, Zero},
    {[](const C& c) { return c.AtkByHand > 0; }, H::Coordinate, Form::TermAndNumber, [](const C& c) { return c.AtkByHand; }},
    {[](const C& c) { return c.AtkDefByHand > 0; }, H::Prism, Form::TermAndNumber, [](const C& c) { return c.AtkDefByHand; }},
    {[](const C& c) { return c.AtkByBattery > 0; }, H::Boost, Form::TermAndNumber, [](const C& c) { return c.AtkByBattery; }},
    {[](const C& c) { return c.DefByBattery > 0; }, H::Stabilize, Form::TermAndNumber, [](const C& c) { return c.DefByBattery; }},
    {[](const C& c) { return c.AtkDefByBattery > 0; }, H::Powered, Form::TermAndNumber, [](const C& c) { return c.AtkDefByBattery; }},
    {[](const C& c) { return c.Offload > 0; }, H::Offload, Form::TermOnly, Zero},
    {[](const C& c) { return c.Tuning > 0; }, H::Tuning, Form::TermAndNumber, [](const C& c) { return c.Tuning; }},
    {[](const C& c) { return c.Packing > 0; }, H::Packing, Form::TermAndNumber, [](const C& c) { return c.Packing; }},
    {[](const C& c) { return c.CheetTime; }, H::CheetTime, Form::TermOnly, Zero},
    {[](const C& c) { return c.CarryOverDef > 0; }, H::CarryOverDef, Form::TermAndNumber, [](const C& c) { return c.CarryOverDef; }},
    {[](const C& c) { return c.Echo > 0; }, H::Echo, Form::TermOnly, Zero},
    {[](const C& c) { return c.HealByRoundDef > 0; }, H::HealByRoundDef, Form::TermOnly, Zero},
    {[](const C& c) { return c.ChangeRoundAtkDef; }, H::ChangeRoundAtkDef, Form::TermOnly, Zero},
    {[](const C& c) { return c.AttackTurn != 0; }, H::AtkTurn, Form::TermAndNumber, [](const C& c) { return c.AttackTurn; }},
    {[](const C& c) { return c.StoneRate > 1.0f; }, H::StoneUp, Form::TermOnly, Zero},
    {[](const C& c) { return c.Busy > 0; }, H::TurnDrawOne, Form::TermAndNumber, [](const C& c) { return c.Busy; }},
    {[](const C& c) { return c.Draw > 0; }, H::DmgDraw, Form::TermAndNumber, [](const C& c) { return c.Draw; }},
    {[](const C& c) { return c.Invisible; }, H::Bond, Form::TermOnly, Zero},
    {[](const C& c) { return c.Category == Card::Category::CantUse; }, H::CantUse, Form::TermOnly, Zero},
    {[](const C& c) { return c.Hot > 0; }, H::Shine, Form::TermAndNumber, [](const C& c) { return c.Hot; }},
    {[](const C& c) { return c.Cold > 0; }, H::Snow, Form::TermAndNumber, [](const C& c) { return c.Cold; }},
    {[](const C& c) { return c.ChargeBattery > 0; }, H::ChargeBattery, Form::TermAndNumber, [](const C& c) { return c.ChargeBattery; }},
    {[](const C& c) { return c.Release > 0; }, H::Release, Form::TermAndNumber, [](const C& c) { return c.Release; }},
    {[](const C& c) { return c.IsAutoGear(); }, H::AutoGear, Form::TermOnly, Zero},
    {[](const C& c) { return c.Round; }, H::Round, Form::TermOnly, Zero},
    {[](const C& c) { return c.Discard; }, H::Discard, Form::TermOnly, Zero},
    {[](const C& c) { return c.Ether; }, H::Ether, Form::TermOnly, Zero},
};

// One possible entry of the hover help. This table is separate from kInfoRows, so a new card
// effect that wants both a line and a help term needs a row in each. Attack, guard and heal values
// have no row here.
struct HelpRow {
  bool (*Test)(const C&);
  H Term;
  // A second term that narrows the first: the gear rows pair AutoGear with their own kind, such as
  // Walker, and the other rows hold None.
  H SubFirst;
};

// The hover help's order differs from the card face's: draw effects and rules first.
const HelpRow kHelpRows[] = {
    {[](const C& c) { return c.DrawHot > 0; }, H::Heat, H::None},
    {[](const C& c) { return c.DrawCold > 0; }, H::Ice, H::None},
    {[](const C& c) { return c.DrawRain > 0; }, H::Flood, H::None},
    {[](const C& c) { return c.DrawDark > 0; }, H::Grope, H::None},
    {[](const C& c) { return c.DrawEnemyPow > 0; }, H::Crack, H::None},
    {[](const C& c) { return c.CheetTime; }, H::CheetTime, H::None},
    {[](const C& c) { return c.HealByRoundDef > 0; }, H::HealByRoundDef, H::None},
    {[](const C& c) { return c.ChangeRoundAtkDef; }, H::ChangeRoundAtkDef, H::None},
    {[](const C& c) { return c.ChainPow > 0; }, H::ChainPow, H::None},
    {[](const C& c) { return c.ChainMulti > 0; }, H::Miracle, H::None},
    {[](const C& c) { return c.CarryOverDef > 0; }, H::CarryOverDef, H::None},
    {[](const C& c) { return c.Prevent > 0; }, H::Prevent, H::None},
    {[](const C& c) { return c.AtkBuffNextTemp > 0; }, H::NextTempAtkPow, H::None},
    {[](const C& c) { return c.DefBuffNextTemp > 0; }, H::NextTempDefPow, H::None},
    {[](const C& c) { return c.AtkBuffTemp > 0; }, H::TempAtkPow, H::None},
    {[](const C& c) { return c.DefBuffTemp > 0; }, H::TempDefPow, H::None},
    {[](const C& c) { return c.AtkBuffRound > 0; }, H::RoundAtkPow, H::None},
    {[](const C& c) { return c.DefBuffRound > 0; }, H::RoundDefPow, H::None},
    {[](const C& c) { return c.AttackTurn > 0; }, H::AtkTurn, H::None},
    {[](const C& c) { return c.StoneRate > 1.0f; }, H::StoneUp, H::None},
    {[](const C& c) { return c.AtkByDef > 0; }, H::Strong, H::None},
    {[](const C& c) { return c.AtkByAutoGear > 0; }, H::Force, H::None},
    {[](const C& c) { return c.Echo > 0; }, H::Echo, H::None},
    {[](const C& c) { return c.DefMulti > 0; }, H::Signal, H::None},
    {[](const C& c) { return c.DrawPowRound > 0; }, H::GoodFeel, H::None},
    {[](const C& c) { return c.DrawDefBuffNextTemp > 0; }, H::Silent, H::None},
    {[](const C& c) { return c.TurnHeal > 0; }, H::Sunlight, H::None},
    {[](const C& c) { return c.Invisible; }, H::Bond, H::None},
    {[](const C& c) { return c.DefByInHand > 0; }, H::Timid, H::None},
    {[](const C& c) { return c.HealUpByInHand > 0; }, H::Covered, H::None},
    {[](const C& c) { return c.DefByAtkTemp > 0; }, H::Soul, H::None},
    {[](const C& c) { return c.AntiBadStatus > 0; }, H::AntiBadStatus, H::None},
    {[](const C& c) { return c.MHPPlusByDefeat > 0; }, H::MHPPlusByDefeat, H::None},
    {[](const C& c) { return c.AtkBuffTempMulti > 0; }, H::HoldingHands, H::None},
    {[](const C& c) { return c.AtkBuffTempMultiUp > 0; }, H::Overed, H::None},
    {[](const C& c) { return c.AtkDefByInHand > 0; }, H::Hero, H::None},
    {[](const C& c) { return c.AtkByHand > 0; }, H::Coordinate, H::None},
    {[](const C& c) { return c.AtkDefByHand > 0; }, H::Prism, H::None},
    {[](const C& c) { return c.AtkByBattery > 0; }, H::Boost, H::None},
    {[](const C& c) { return c.DefByBattery > 0; }, H::Stabilize, H::None},
    {[](const C& c) { return c.AtkDefByBattery > 0; }, H::Powered, H::None},
    {[](const C& c) { return c.Offload > 0; }, H::Offload, H::None},
    {[](const C& c) { return c.Tuning > 0; }, H::Tuning, H::None},
    {[](const C& c) { return c.Packing > 0; }, H::Packing, H::None},
    {[](const C& c) { return c.Busy > 0; }, H::TurnDrawOne, H::None},
    {[](const C& c) { return c.Draw > 0; }, H::DmgDraw, H::None},
    {[](const C& c) { return c.SearchDeck > 0; }, H::SearchDeck, H::None},
    {[](const C& c) { return c.SearchUsed > 0; }, H::SearchUsed, H::None},
    {[](const C& c) { return c.Category == Card::Category::CantUse; }, H::CantUse, H::None},
    {[](const C& c) { return c.Hot > 0; }, H::Shine, H::None},
    {[](const C& c) { return c.Cold > 0; }, H::Snow, H::None},
    {[](const C& c) { return c.ChargeBattery > 0; }, H::ChargeBattery, H::None},
    {[](const C& c) { return c.Release > 0; }, H::Release, H::None},
    {[](const C& c) { return c.Walker > 0; }, H::AutoGear, H::Walker},
    {[](const C& c) { return c.Roader > 0; }, H::AutoGear, H::Roader},
    {[](const C& c) { return c.Floater > 0; }, H::AutoGear, H::Floater},
    {[](const C& c) { return c.Balbum > 0; }, H::AutoGear, H::Balbum},
    {[](const C& c) { return c.Cheerer > 0; }, H::AutoGear, H::Cheerer},
    {[](const C& c) { return c.Charm > 0; }, H::AutoGear, H::Charm},
    {[](const C& c) { return c.Generator > 0; }, H::AutoGear, H::Generator},
    {[](const C& c) { return c.Turbine > 0; }, H::AutoGear, H::Turbine},
    {[](const C& c) { return c.Charger > 0; }, H::AutoGear, H::Charger},
    {[](const C& c) { return c.Round; }, H::Round, H::None},
    {[](const C& c) { return c.Discard; }, H::Discard, H::None},
    {[](const C& c) { return c.Ether; }, H::Ether, H::None},
};

// Cuts whitespace at the two ends only; breaks between lines stay. The early return covers text
// that is empty or all whitespace, where b is npos and substr would throw.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace

// Breaks the name after the particle nearest its middle, and returns it unchanged when no particle
// has text after it. The match looks at single characters, not grammar, so one of these kana
// inside a word counts as well.
std::string BreakCardName(const std::string& iName) {
  // A name that already has a space or a break is left as it is.
  if (iName.find(' ') != std::string::npos || iName.find('\n') != std::string::npos) return iName;
  static const std::string kParticles[] = {"を", "に", "と", "で", "の", "は", "へ"};
  // total and chars count characters, while at, next and best are byte offsets. A kana takes three
  // bytes in UTF-8, so the two kinds must not be mixed.
  const size_t total = CountCodepoints(iName);
  size_t best = std::string::npos;
  // Larger than the gap of any allowed break, so the first one found is always taken: a break
  // after character 1 of 7 has a gap of 5.
  size_t best_gap = total;
  size_t chars = 0;
  for (size_t at = 0; at < iName.size();) {
    size_t length = 1;
    DecodeUtf8At(iName, at, length);
    ++chars;
    // Stepping by whole characters keeps the break from falling inside a UTF-8 sequence.
    const size_t next = at + length;
    for (const std::string& p : kParticles) {
      // The test on next leaves out a particle at the very end, which would give an empty second
      // line.
      if (next < iName.size() && iName.compare(at, length, p) == 0) {
        // Twice the distance from the middle, so that odd totals need no fractions. In a name of 7
        // characters a particle in third place gives |6 - 7| = 1 and one in fifth place |10 - 7| =
        // 3, so the break follows the third. The larger side is picked first because size_t would
        // wrap below zero.
        const size_t gap = chars * 2 > total ? chars * 2 - total : total - chars * 2;
        // Strictly smaller, so the earlier particle wins a tie: in a name of 8, third and fifth
        // place both give 2 and the break follows the third. The comma puts both assignments under
        // the if.
        if (gap < best_gap) best_gap = gap, best = next;
      }
    }
    at = next;
  }
  if (best == std::string::npos) return iName;
  return iName.substr(0, best) + "\n" + iName.substr(best);
}

// A missing help record gives an empty name rather than a failure; MakeCardInfoLines still adds
// the line then, just without its term.
std::string HelpTermName(HelpTextType iType) {
  const MstHelpEntity* h = DB::Help(iType);
  return h != nullptr ? h->GetName() : std::string();
}

std::string GetHelpString(HelpTextType iType, int iValue) {
  return CFontColor::HelpStrAndPlusValue(HelpTermName(iType), iValue);
}

// With a player the numbers are totals from PlayerStatus, without one they are those of the card
// record. Attack, Defence and Heal come back with their colour tags already closed, so plain text
// can follow them; Battery is bare digits.
CardValues MakeCardValues(const MstCardEntity& iCard, const PlayerStatus* forUse) {
  using T = CFontColor::Type;
  CardValues v;
  if (forUse != nullptr) {
    const NumberText atk = forUse->GetTotalAttackText(iCard);
    // Passing false keeps the digits in the colour that came with the total. With true each digit
    // would get its own CardNumNormal tag inside, hiding that colour.
    v.Attack = CFontColor::ColoredString(atk.Color, atk.Value, false);
    const NumberText def = forUse->GetTotalDefenceText(iCard);
    v.Defence = CFontColor::ColoredString(def.Color, def.Value, false);
    v.Heal = CFontColor::ColoredString(T::CardNumNormal, forUse->GetTotalHeal(iCard.Heal), true);
  } else {
    v.Attack = CFontColor::ColoredString(T::CardNumNormal, iCard.Attack, true);
    v.Defence = CFontColor::ColoredString(T::CardNumNormal, iCard.Defence, true);
    v.Heal = CFontColor::ColoredString(T::CardNumNormal, iCard.Heal, true);
  }
  // The card's own Battery decides whether the number shows at all; the player's total only
  // changes which number it is.
  v.ShowBattery = iCard.Battery > 0;
  if (v.ShowBattery) v.Battery = std::to_string(forUse != nullptr ? forUse->GetTotalBP(iCard) : iCard.Battery);
  return v;
}

// Gives the attack, guard and heal lines first, then one line for each row of kInfoRows whose test
// passes.
std::vector<CardInfoLine> MakeCardInfoLines(const MstCardEntity& iCard, const PlayerStatus* forUse) {
  std::vector<CardInfoLine> lines;
  const CardValues v = MakeCardValues(iCard, forUse);
  // The category decides here, not the value, so an attack card with Attack 0 still gets its line.
  if (iCard.Category == Card::Category::Attack) lines.push_back({H::AtkPow, v.Attack + " " + HelpTermName(H::AtkPow)});
  // In the hand an attack card shows its guard whenever it has one: a card printed with no guard
  // still guards with Brace, Steady, Toughness, Rhythm or a gear (Resting Stone on Stand Still).
  const bool guards = iCard.Defence > 0 || iCard.DefByAtkTemp > 0 ||
                      (forUse != nullptr && iCard.Category == Card::Category::Attack &&
                       forUse->GetTotalDefence(iCard, false) > 0);
  // An attack card with Defence 0 and a player total of 3 gets a line showing 3. With forUse null
  // the same card gets none, unless its DefByAtkTemp is above 0, and then the line shows the
  // printed 0.
  if (guards) lines.push_back({H::DefPow, v.Defence + " " + HelpTermName(H::DefPow)});
  // Tested on the printed value, so the player's total can change the number but cannot add this
  // line to a card without Heal.
  if (iCard.Heal > 0) lines.push_back({H::Heal, v.Heal + " " + HelpTermName(H::Heal)});
  for (const InfoRow& row : kInfoRows) {
    if (!row.Test(iCard)) continue;
    // Number reads the card, so forUse does not change these lines. The one-argument ColoredString
    // also colours number characters inside the name, which GetHelpString leaves in the title
    // colour.
    const std::string text = row.Shape == Form::TermOnly ? CFontColor::ColoredString(HelpTermName(row.Term))
                                                         : GetHelpString(row.Term, row.Number(iCard));
    // The term is stored beside the text, so a line can be identified without parsing its coloured
    // string.
    lines.push_back({row.Term, text});
  }
  return lines;
}

std::string MakeCardInfoText(const MstCardEntity& iCard, const PlayerStatus* forUse) {
  std::string out;
  for (const CardInfoLine& line : MakeCardInfoLines(iCard, forUse)) {
    // The break goes in front of each line after the first, so none is left at the end; a card
    // without lines gives an empty string.
    if (!out.empty()) out += "\n";
    out += line.Text;
  }
  return Trim(out);
}

// Needs no player, because the tests read only the card. Entries are not merged: a card with both
// Walker and Charm above 0 gives two AutoGear entries, told apart by their second term, and a card
// that passes no test gives an empty list.
std::vector<CardHelpTerm> CardHelpTerms(const MstCardEntity& iCard) {
  std::vector<CardHelpTerm> terms;
  for (const HelpRow& row : kHelpRows) {
    if (row.Test(iCard)) terms.push_back({row.Term, row.SubFirst});
  }
  return terms;
}

}  // namespace alpenglow

// What a card face writes: coloured values, the battery badge, the info lines and the help terms.
#include <gtest/gtest.h>

#include "data/card_enums.h"
#include "data/condition_enums.h"
#include "data/help_enums.h"
#include "ui/c_font_color.h"
#include "ui/card_info.h"
#include "ui_fixture.h"

namespace alpenglow {
namespace {

using T = FontColorType;
using H = HelpTextType;

// Adds nothing of its own; it gives these tests the widget fixture's cards and player under a
// suite name of their own.
class CardInfo : public testing::WidgetTest {};

// The colour tells how the value stands against printed plus permanent attack, 3 + 2 = 5, and not
// against the printed 3. So 4 counts as down although it is above what the card prints.
TEST_F(CardInfo, HandAttackColourComparesTheBonusWithThePermanentAttack) {
  MstCardEntity& walk = Card(Card::Type::Walk, 3, 2);
  ps->Attack = 2;
  struct Case {
    const char* name;
    int roundBuff;
    int value;
    T colour;
  };
  const Case cases[] = {
      {"exactly the permanent bonus", 0, 5, T::CardNumNormal},
      {"one point more", 1, 6, T::StatusNumUp},
      {"one point less", -1, 4, T::StatusNumDown},
  };
  for (const Case& c : cases) {
    // Overwritten for each case and not added to, so the cases do not build on one another.
    ps->BuffRound.Attack = c.roundBuff;
    const CardValues v = MakeCardValues(walk, ps.get());
    EXPECT_EQ(v.Attack, Tag(c.colour) + std::to_string(c.value) + "</color>") << c.name;
  }
}

// Without a player the bonus of 5 must not show: the value stays 12. The text has one outer tag
// and one more around each digit, hence the two closing tags at the end.
TEST_F(CardInfo, OutsideTheHandPrintedValuesWithEachDigitTagged) {
  MstCardEntity& c = Card(Card::Type::Run, 12, 0);
  ps->Attack = 5;
  const CardValues v = MakeCardValues(c, nullptr);
  const std::string n = Tag(T::CardNumNormal);
  EXPECT_EQ(v.Attack, n + n + "1</color>" + n + "2</color></color>");
  EXPECT_FALSE(v.ShowBattery);
}

// The condition takes 1 off the cost of 3 when a player is given; with nullptr the printed 3
// stays.
TEST_F(CardInfo, BatteryBadgeShowsTheReducedCostInTheHandOnly) {
  MstCardEntity& c = Card(Card::Type::Check);
  c.Battery = 3;
  ps->Conditions.Set(Condition::Type::BatReduce, 1);
  EXPECT_TRUE(MakeCardValues(c, ps.get()).ShowBattery);
  EXPECT_EQ(MakeCardValues(c, ps.get()).Battery, "2");
  EXPECT_EQ(MakeCardValues(c, nullptr).Battery, "3");
}

TEST_F(CardInfo, InfoLinesFollowTheFaceOrder) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*setup)(MstCardEntity&);
    std::vector<H> terms;
  };
  // The expected lists are in display order, so a case fails on a wrong order as well as on a
  // wrong term. One field can bring two lines, as DefByAtkTemp does with DefPow and Soul.
  const Case cases[] = {
      {"heal and ether", [](MstCardEntity& c) { c.Heal = 3; c.Ether = true; }, {H::Heal, H::Ether}},
      {"attack card with defence", [](MstCardEntity& c) { c.Category = Card::Category::Attack; c.Attack = 2; c.Defence = 1; },
       {H::AtkPow, H::DefPow}},
      {"soul shows defence and its term", [](MstCardEntity& c) { c.DefByAtkTemp = 0.5f; }, {H::DefPow, H::Soul}},
      {"draw effects before buffs", [](MstCardEntity& c) { c.DefBuffTemp = 2; c.DrawHot = 1; }, {H::Heat, H::TempDefPow}},
      {"auto gear card", [](MstCardEntity& c) { c.Walker = 1; c.Round = true; }, {H::AutoGear, H::Round}},
      {"stone rate of 1 shows nothing", [](MstCardEntity& c) { c.StoneRate = 1.0f; }, {}},
      {"stone rate above 1", [](MstCardEntity& c) { c.StoneRate = 1.5f; }, {H::StoneUp}},
      {"unusable", [](MstCardEntity& c) { c.Category = Card::Category::CantUse; }, {H::CantUse}},
  };
  for (const Case& c : cases) {
    MstCardEntity card;
    card.Type = Card::Type::Mind;
    card.Category = Card::Category::Item;
    // A rate of 1 is the neutral value that adds no line. It is set before the case's setup runs,
    // so that a case can still replace it or the category.
    card.StoneRate = 1.0f;
    c.setup(card);
    std::vector<H> got;
    for (const CardInfoLine& l : MakeCardInfoLines(card, nullptr)) got.push_back(l.Term);
    EXPECT_EQ(got, c.terms) << c.name;
  }
}

TEST_F(CardInfo, InfoTextJoinsLinesWithTermsAndNumbers) {
  MstCardEntity card;
  card.Type = Card::Type::Food;
  card.Category = Card::Category::Item;
  card.Heal = 3;
  card.Ether = true;
  card.StoneRate = 1.0f;
  const std::string n = Tag(T::CardNumNormal);
  const std::string t = Tag(T::HelpTitle);
  // The heal amount comes first, tagged twice like any printed number, then its term untagged.
  // Ether has no amount, so its line is just the term in the help title colour.
  EXPECT_EQ(MakeCardInfoText(card, nullptr), n + n + "3</color></color> Heal\n" + t + "Ether</color>");
  card.Ether = false;
  card.DrawCold = 2;
  // With Ether off, the last line is the Ice one. Its 2 follows the term and carries no number
  // tags, unlike the heal amount.
  EXPECT_EQ(MakeCardInfoLines(card, nullptr).back().Text, t + "Ice</color> 2");
  // The help function gives the same string as the card line, so the two must change together.
  EXPECT_EQ(GetHelpString(H::Ice, 2), t + "Ice</color> 2");
}

TEST_F(CardInfo, HelpTermsUseTheirOwnOrder) {
  MstCardEntity card;
  card.Category = Card::Category::Item;
  card.StoneRate = 1.0f;
  card.ChainPow = 1;
  card.Ether = true;
  // The second half of a pair names a particular gear; None means that the term stands alone.
  EXPECT_EQ(CardHelpTerms(card), (std::vector<CardHelpTerm>{{H::ChainPow, H::None}, {H::Ether, H::None}}));

  // Face order puts TempDefPow before Prevent; the help puts Prevent first.
  MstCardEntity six;
  six.Category = Card::Category::Item;
  six.StoneRate = 1.0f;
  six.DefBuffTemp = 1;
  six.Prevent = 1;
  six.DrawHot = 1;
  six.Ether = true;
  six.Discard = true;
  six.Generator = 1;
  const std::vector<CardHelpTerm> terms = CardHelpTerms(six);
  // Six fields are set and six terms expected. Asserted because the checks below index into the
  // list.
  ASSERT_EQ(terms.size(), 6u);
  EXPECT_EQ(terms[0].Term, H::Heat);
  EXPECT_EQ(terms[1].Term, H::Prevent);
  EXPECT_EQ(terms[2].Term, H::TempDefPow);
  // A gear card is explained as a pair: the general AutoGear term together with the gear it
  // builds.
  EXPECT_EQ(terms[3], (CardHelpTerm{H::AutoGear, H::Generator}));
  EXPECT_EQ(terms[4].Term, H::Discard);
}

// A card printed with no guard still guards in the hand with Brace, Steady or a gear: the face
// shows the guard whenever the total is above 0 (an item never shows one).
TEST_F(CardInfo, TheHandShowsAGuardWhereverThereIsOne) {
  MstCardEntity& stand = Card(Card::Type::Nullity, 1, 0);
  MstCardEntity& candy = Card(Card::Type::Candy);
  // Searches by term and not by position, so the answer does not depend on the lines around the
  // guard.
  auto has_guard = [&](const MstCardEntity& c, const PlayerStatus* forUse) {
    for (const CardInfoLine& l : MakeCardInfoLines(c, forUse)) {
      if (l.Term == H::DefPow) return true;
    }
    return false;
  };
  EXPECT_FALSE(has_guard(stand, ps.get()));
  // The printed guard is 0, so the round's bonus makes the whole total, 0 + 5 = 5, and gives it
  // the raised colour.
  ps->BuffRound.Defence = 5;
  EXPECT_TRUE(has_guard(stand, ps.get()));
  // The guard is the second line, so this also pins its position. The 5 has a single tag, where a
  // printed number would have one more for each digit.
  EXPECT_EQ(MakeCardInfoLines(stand, ps.get())[1].Text, Tag(T::StatusNumUp) + "5</color> DefPow");
  EXPECT_FALSE(has_guard(stand, nullptr));  // outside the hand: the printed card
  EXPECT_FALSE(has_guard(candy, ps.get()));
}

TEST(CardNames, ALongNameBreaksWhereAReaderExpects) {
  struct Case {
    const char* name;
    const char* shown;
  };
  // The break goes after a particle such as を or と, which stays on the first line. The fourth name
  // also ends in a particle, but a break there would leave an empty second line.
  const Case cases[] = {
      {"Hold Your Ground", "Hold Your Ground"},  // English wraps at its spaces
      {"ジェネレーターを組む", "ジェネレーターを\n組む"},
      {"気持ちを切り替える", "気持ちを\n切り替える"},
      {"ハルといっしょに", "ハルと\nいっしょに"},  // never after the last character
      {"トレイルラン", "トレイルラン"},              // no particle: the layout decides
  };
  for (const Case& c : cases) EXPECT_EQ(BreakCardName(c.name), c.shown) << c.name;
}

// The gizmo is paired with AutoGear just as Generator is, and Round follows as a term of its own.
TEST_F(CardInfo, TheBalbumCardExplainsItsGizmo) {
  MstCardEntity card;
  card.Category = Card::Category::Item;
  card.StoneRate = 1.0f;
  card.Balbum = 1;
  card.Round = true;
  EXPECT_EQ(CardHelpTerms(card), (std::vector<CardHelpTerm>{{H::AutoGear, H::Balbum}, {H::Round, H::None}}));
}

}  // namespace
}  // namespace alpenglow

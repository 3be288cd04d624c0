// The game's own cards, gears and help as the screen shows them, against what the rules then do:
// the numbers on a card in the hand are the totals the exchange uses, and no panel shows an
// unfilled placeholder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/item_use.h"
#include "core/game_context.h"
#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "data/lang.h"
#include "data/msg.h"
#include "progress/save_data.h"
#include "shipped.h"
#include "ui/card_info.h"
#include "ui/hover_help_content.h"

namespace alpenglow::content {
namespace {

using C = Card::Type;
using G = Gear::Type;
using H = HelpTextType;

// The plain text of a rich text: colour tags dropped.
std::string Plain(const std::string& rich) {
  std::string out;
  bool tag = false;
  for (char c : rich) {
    if (c == '<') tag = true;
    if (!tag) out += c;
    if (c == '>') tag = false;
  }
  return out;
}

// The number a card face line starts with ("5 Guard"), or -1.
int LeadingNumber(const std::string& line) {
  const std::string p = Plain(line);
  if (p.empty() || p[0] < '0' || p[0] > '9') return -1;
  return std::atoi(p.c_str());
}

int FaceNumber(const MstCardEntity& card, const PlayerStatus& ps, H term) {
  for (const CardInfoLine& l : MakeCardInfoLines(card, &ps)) {
    if (l.Term == term) return LeadingNumber(l.Text);
  }
  return -1;
}

class ShownHelp : public ::testing::Test {
 protected:
  ShownHelp() {
    // Each test plays with its own copy: the rules write run-time state into gear records.
    DB::Install(std::make_shared<MstCard>(Data()));
    Lang::Now = Lang::Type::En;
    ctx.Save = &save;
    ctx.InBattle = true;
    ps = std::make_unique<PlayerStatus>(ctx);
  }
  ~ShownHelp() override { DB::Install(nullptr); }
  const MstCardEntity& Card(C t) { return *DB::Card(t); }

  GameContext services;  // first: the language and the placeholder values go with the test
  SaveData save;
  ClimbContext ctx;
  std::unique_ptr<PlayerStatus> ps;
  Lang::Type saved_ = Lang::Type::En;
};

TEST_F(ShownHelp, ShippedTablesAreThere) { ASSERT_TRUE(Shipped().errors.empty()); }

// Stand Still is printed with no guard; with the Resting Stone it guards 5, and the card says so.
TEST_F(ShownHelp, AGuardlessCardShowsTheGuardAGearGivesIt) {
  const MstCardEntity& stand = Card(C::Nullity);
  ASSERT_EQ(stand.Defence, 0);
  EXPECT_EQ(FaceNumber(stand, *ps, H::DefPow), -1);
  ps->AddGear(G::Lull, {});
  const int total = ps->GetTotalDefence(stand, false);
  EXPECT_EQ(total, DB::Gear(G::Lull)->SPValue1);
  EXPECT_EQ(FaceNumber(stand, *ps, H::DefPow), total);
}

// First Aid (the companion's Candy) raises what healing items heal, the card in the hand shows
// it, and the heal is what the card showed; a gizmo's heal is no item and gets nothing.
TEST_F(ShownHelp, FirstAidRaisesItemHealsAsShown) {
  const MstCardEntity& food = Card(C::FFood);
  const MstCardEntity& candy = Card(C::FCandy);
  ASSERT_GT(candy.HealUpByInHand, 0);
  ps->CardHand = {C::FCandy, C::FFood};
  ps->MHP = 50;
  ps->HP = 20;
  const int shown = FaceNumber(food, *ps, H::Heal);
  EXPECT_EQ(shown, food.Heal + candy.HealUpByInHand);
  ps->Heal(food);
  EXPECT_EQ(ps->HP, 20 + shown);

  const MstAutoGearEntity* charm = DB::AutoGear(AutoGearType::Charm);
  ASSERT_NE(charm, nullptr);
  ps->HP = 20;
  ps->Heal(charm->AutoValue1, false, true);
  EXPECT_EQ(ps->HP, 20 + charm->AutoValue1);
}

// Maintenance says the gizmos act twice each turn, this one included: a Walker built before it
// gives its Brace twice this turn and twice the next.
TEST_F(ShownHelp, TuningDoublesTheTurnItSays) {
  const MstAutoGearEntity* walker = DB::AutoGear(AutoGearType::Walker);
  ASSERT_NE(walker, nullptr);
  const MstCardEntity& care = Card(C::FCare);
  ASSERT_EQ(care.Tuning, 2);
  ps->AddAutoGear(AutoGearType::Walker);
  ps->ProgressAutoGear();
  ItemUse::ApplyEffects(*ps, care);
  EXPECT_EQ(ps->BuffTemp.Defence, 2 * walker->AutoValue1);
  ps->AfterActionCondition();
  ps->BuffTemp.Clear();
  ps->ProgressAutoGear();
  EXPECT_EQ(ps->BuffTemp.Defence, 2 * walker->AutoValue1);
}

// Every help the game can show, main and sub panels, for every card, gear, gizmo, hazard and
// term, in both languages: no placeholder or plural choice is left unfilled.
TEST_F(ShownHelp, NoPanelShowsAnUnfilledPlaceholder) {
  std::vector<std::string> unfilled;
  auto check = [&](const std::string& what, const HoverHelpContent& help) {
    for (const auto* panels : {&help.Main(), &help.Sub()}) {
      for (const HoverHelpPanel& p : *panels) {
        if (p.Title.find('{') != std::string::npos || p.Info.find('{') != std::string::npos) {
          unfilled.push_back(what + ": " + Plain(p.Title) + " / " + Plain(p.Info));
        }
      }
    }
  };
  for (Lang::Type lang : {Lang::Type::Jp, Lang::Type::En}) {
    Lang::Now = lang;
    for (bool companion : {false, true}) {
      HoverHelpContent help;
      help.SetCompanionCalls({companion, 2, 1});
      for (const MstCardEntity& c : Data().Card) help.SetCard(c), check(EnumName(c.Type), help);
      for (const MstGearEntity& g : Data().Gear) help.SetGear(&g), check(EnumName(g.Type), help);
      for (const MstAutoGearEntity& a : Data().AutoGear) help.SetAutoGear(&a), check(EnumName(a.Type), help);
      for (const MstEnemyAtkEntity& k : Data().EnemyAtk) help.SetHazard(k, 2), check(EnumName(k.Type), help);
      for (const MstHelpEntity& h : Data().Help) help.SetType(h.Type), check(EnumName(h.Type), help);
    }
  }
  EXPECT_THAT(unfilled, ::testing::ElementsAre());
}

}  // namespace
}  // namespace alpenglow::content

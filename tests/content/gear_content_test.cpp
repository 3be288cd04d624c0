/*
 * Checks the shipped gear and auto gear records against what the game rules expect of them. Data()
 * supplies the tables to loop over, and GearOf and CardOf look up one record by its type as a
 * pointer that is checked for null before the tests read through it. Tables written out in the
 * tests name the expected effects, twins and numbers, and the loops compare the records with them.
 * EXPECT lets a loop go on after a mismatch, while ASSERT leaves the test at once. A change to the
 * shipped data alone can therefore fail a test here.
 */
#include <cctype>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/card_classes.h"
#include "data/card_names.h"
#include "data/gear_enums.h"
#include "shipped.h"

namespace alpenglow::content {
namespace {

using ::testing::ElementsAre;
using S = Gear::SpecialType;
using G = Gear::Type;

// Chooses which set of found effects a row is looked up in: the SPType values of the gears, or the
// AutoType and ReleaseType values of the auto gears.
enum class Carrier { Gear, AutoGear };

// Every effect of the gear rules that acts somewhere, with what may carry it. Effects for auto gears
// only are carried by an auto gear's turn step or its release.
struct Effect {
  S type;
  Carrier carrier;
};
// An effect that both kinds must carry has two rows, as HealByTurn and BatPlusByTurn do; one row
// would leave the other carrier unchecked.
const Effect kEffects[] = {
    {S::DrawPlusByShuffle, Carrier::Gear},     {S::DrawPlusByFirst, Carrier::Gear},
    {S::DrawByFriend, Carrier::Gear},          {S::FriendTimePlus, Carrier::Gear},
    {S::ChainAddByFirst, Carrier::Gear},       {S::ChainReduceDamp, Carrier::Gear},
    {S::DefPlus, Carrier::Gear},               {S::DefPlusByRoundCount, Carrier::Gear},
    {S::DefByMulti, Carrier::Gear},            {S::DefByMultiBad, Carrier::Gear},
    {S::DefBySmallAtk, Carrier::Gear},         {S::DefByHot, Carrier::Gear},
    {S::DefByBatEmpty, Carrier::Gear},         {S::DefByNullity, Carrier::Gear},
    {S::DefNextTempByNoDamage, Carrier::Gear}, {S::DefNextTempStayHalf, Carrier::Gear},
    {S::DefTempByUseItem, Carrier::Gear},      {S::DefTempByFriend, Carrier::Gear},
    {S::DefTempByFirst, Carrier::Gear},        {S::DefTempByTurn, Carrier::AutoGear},
    {S::DefTempByPenalty, Carrier::Gear},      {S::DefRoundAndSnowFirst, Carrier::Gear},
    {S::AtkPlus, Carrier::Gear},               {S::AtkPlusByMulti, Carrier::Gear},
    {S::AtkPlusBySpAtk, Carrier::Gear},        {S::AtkPlusByDamage, Carrier::Gear},
    {S::AtkPlusRoundByPlayCard, Carrier::Gear}, {S::AtkTempByFirst, Carrier::Gear},
    {S::AtkTempByTurn, Carrier::AutoGear},     {S::AtkTempByDamageHalf, Carrier::Gear},
    {S::AtkTempStayHalf, Carrier::Gear},       {S::AtkTempByCount, Carrier::AutoGear},
    {S::AtkTempByFriend, Carrier::Gear},       {S::AtkRoundAndHotFirst, Carrier::Gear},
    {S::AtkRoundAndColdFirst, Carrier::Gear},  {S::AtkRoundByFriend, Carrier::Gear},
    {S::AtkRoundByDrawPenalty, Carrier::Gear}, {S::AtkRoundBySnow, Carrier::Gear},
    {S::AtkRoundByOverBat, Carrier::Gear},     {S::AtkRoundByZeroBat, Carrier::Gear},
    {S::AtkRoundByTurn, Carrier::AutoGear},    {S::AtkRoundByRelease, Carrier::Gear},
    {S::AtkRoundByAutoGear, Carrier::Gear},    {S::AtkNextPlusByOverDef, Carrier::Gear},
    {S::AtkByBatMax, Carrier::Gear},           {S::AtkDefByWalk, Carrier::Gear},
    {S::DoubleAtkFirst, Carrier::Gear},        {S::HealBoost, Carrier::Gear},
    {S::HealByCamp, Carrier::Gear},            {S::HealByTurn, Carrier::Gear},
    {S::HealByTurn, Carrier::AutoGear},        {S::HealByAtkTime, Carrier::Gear},
    {S::HealDeckByShufle, Carrier::Gear},      {S::HealByUseHealItem, Carrier::Gear},
    {S::HealAndPowByDeckPenalty, Carrier::Gear}, {S::MHPPlus, Carrier::Gear},
    {S::MHPPlusByCamp, Carrier::Gear},         {S::MHPPlusByRound, Carrier::Gear},
    {S::MBPPlus, Carrier::Gear},               {S::CountUp, Carrier::AutoGear},
    {S::BatPlusByHot, Carrier::Gear},          {S::BatPlusByCold, Carrier::Gear},
    {S::BatPlusByFirst, Carrier::Gear},        {S::BatPlusByTurn, Carrier::Gear},
    {S::BatPlusByTurn, Carrier::AutoGear},     {S::BatPlusByCountWithHot, Carrier::AutoGear},
    {S::BatPlusByHike, Carrier::Gear},         {S::BatReduceByAutoGear, Carrier::Gear},
    {S::StoneUpRate, Carrier::Gear},           {S::StoneUpByPenalty, Carrier::Gear},
    {S::WinCardPlus, Carrier::Gear},           {S::GearCreatePlus, Carrier::Gear},
    {S::ResistRain, Carrier::Gear},            {S::CardTrush, Carrier::Gear},
    {S::HoldByTurn, Carrier::Gear},            {S::DmgReduceByTime, Carrier::Gear},
    {S::RarityUp, Carrier::Gear},              {S::PreventRock, Carrier::Gear},
    {S::PreventFirst, Carrier::Gear},          {S::PreventByTurn, Carrier::AutoGear},
    {S::AddFriendSpCard, Carrier::Gear},       {S::ReduceHotColdByTurn, Carrier::Gear},
    {S::CarryOverDefByTurn, Carrier::AutoGear},
};

TEST(Gears, EveryEffectIsCarried) {
  std::set<S> on_gears, on_auto_gears;
  for (const MstGearEntity& g : Data().Gear) on_gears.insert(g.SPType);
  for (const MstAutoGearEntity& a : Data().AutoGear) {
    // Both steps go into one set, so an effect passes when it is found on either the turn step or
    // the release, and the test does not tell which.
    on_auto_gears.insert(a.AutoType);
    on_auto_gears.insert(a.ReleaseType);
  }
  // Names are collected rather than failed one by one, so a single failure lists all the effects
  // that have no carrier.
  std::vector<std::string> missing;
  for (const Effect& e : kEffects) {
    const auto& carried = e.carrier == Carrier::Gear ? on_gears : on_auto_gears;
    if (!carried.count(e.type)) {
      missing.push_back(EnumName(e.type) + (e.carrier == Carrier::Gear ? " on a gear" : " on an auto gear"));
    }
  }
  // ElementsAre without arguments matches only an empty list, and on a mismatch it prints what the
  // list holds.
  EXPECT_THAT(missing, ElementsAre());
}

TEST(Gears, NamedGearsHaveTheirEffects) {
  struct Case {
    G gear;
    S effect;
  };
  const Case cases[] = {
      // The camp's fallback offer and the hard route's fallback gear.
      {G::AtkByCardUse, S::AtkPlusRoundByPlayCard}, {G::AtkByDamage, S::AtkPlusByDamage},
      {G::AtkTempStayHalf, S::AtkTempStayHalf},     {G::MHPPlus1, S::MHPPlus},
      {G::Helmet, S::PreventRock},                  {G::FriendFirst, S::BatPlusByFirst},
  };
  // The null check leaves the whole test, so the lookups after this loop are reached only when all
  // the gears in the table exist. They read through GearOf without another check, so a gear used
  // below must stay in the table above.
  for (const Case& c : cases) {
    const MstGearEntity* g = GearOf(c.gear);
    ASSERT_NE(g, nullptr) << EnumName(c.gear);
    EXPECT_EQ(g->SPType, c.effect) << EnumName(c.gear);
  }
  // The helmet's counter is its charge for the round, restarted at every round start.
  const MstGearEntity* helmet = GearOf(G::Helmet);
  EXPECT_EQ(helmet->CounterType, Gear::Counter::Down);
  // A Down counter starts at SPValue1, and a PreventRock gear blocks while its counter is above 0.
  // With 0 here the helmet would never block a rock.
  EXPECT_GE(helmet->SPValue1, 1);
  // The companion's starting gear is given, never drawn.
  EXPECT_FALSE(Offered(*GearOf(G::FriendFirst)));
  // A fallback has to be open to the main climber, so Player is required; whether the companion
  // may carry it as well is not tested.
  for (G fallback : {G::AtkByCardUse, G::AtkByDamage, G::AtkTempStayHalf, G::MHPPlus1}) {
    EXPECT_TRUE(Offered(*GearOf(fallback))) << EnumName(fallback);
    EXPECT_TRUE(GearOf(fallback)->Player) << EnumName(fallback);
  }
}

// The companion's versions of a gear do the same; each climber sees one of the two.
TEST(Gears, CompanionTwinsMatchTheirOriginals) {
  // The main climber's gear comes first in each pair, because the flag checks below depend on that
  // order.
  const std::pair<G, G> twins[] = {{G::TeaSet, G::FTeaSet},
                                   {G::Memo, G::FMemo},
                                   {G::DefByCardChange, G::FDefByCardChange},
                                   {G::Parfum, G::FParfum},
                                   {G::AtkTempStayHalf, G::FAtkTempStayHalf}};
  for (auto [main_type, twin_type] : twins) {
    SCOPED_TRACE(EnumName(twin_type));
    const MstGearEntity* main = GearOf(main_type);
    const MstGearEntity* twin = GearOf(twin_type);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(twin, nullptr);
    // Exactly one flag is set on each twin. If either gear carried both flags, one climber could
    // be offered the same effect twice under two names.
    EXPECT_TRUE(main->Player && !main->Friend);
    EXPECT_TRUE(twin->Friend && !twin->Player);
    // The effect, its three values, the counter, the price and the rarity must agree. Texts and
    // mountains are not compared, so those may differ between twins.
    EXPECT_EQ(main->SPType, twin->SPType);
    EXPECT_EQ(main->SPValue1, twin->SPValue1);
    EXPECT_EQ(main->SPValue2, twin->SPValue2);
    EXPECT_FLOAT_EQ(main->SPValueF, twin->SPValueF);
    EXPECT_EQ(main->CounterType, twin->CounterType);
    EXPECT_EQ(main->Price, twin->Price);
    EXPECT_EQ(main->Rarity, twin->Rarity);
  }
}

// Effects that need a battery, gizmos or Walk cards are offered only to the climber who has them.
TEST(Gears, EachClimberIsOfferedOnlyGearThatWorksForThem) {
  const S companion_only[] = {S::DefByBatEmpty,     S::AtkByBatMax,        S::MBPPlus,          S::BatPlusByHot,
                              S::BatPlusByCold,     S::BatPlusByFirst,     S::BatPlusByTurn,    S::BatPlusByHike,
                              S::AtkRoundByOverBat, S::AtkRoundByZeroBat,  S::BatReduceByAutoGear,
                              S::AtkRoundByRelease, S::AtkRoundByAutoGear};
  const S main_only[] = {S::AtkDefByWalk, S::AddFriendSpCard};
  for (const MstGearEntity& g : Data().Gear) {
    SCOPED_TRACE(EnumName(g.Type));
    // This runs for gears outside the lotteries too. Together with the loops below it settles the
    // owner: a companion-only effect rules out Player, so Friend must be set, and a main-only
    // effect works the other way round.
    EXPECT_TRUE(g.Player || g.Friend) << "offered to nobody";
    for (S s : companion_only) {
      if (g.SPType == s) { EXPECT_FALSE(g.Player); }
    }
    for (S s : main_only) {
      if (g.SPType == s) { EXPECT_FALSE(g.Friend); }
    }
  }
}

TEST(Gears, PricesFitWhatAClimbEarns) {
  // The starting values are the losing ends of max and min, so a rarity without an offered gear
  // passes its comparison below: a minimum left at 1 << 30 (1073741824) is above any price the 300
  // limit allows.
  int max_normal = 0, min_srare = 1 << 30, max_rare = 0, min_legend = 1 << 30;
  for (const MstGearEntity& g : Data().Gear) {
    if (!Offered(g)) continue;
    SCOPED_TRACE(EnumName(g.Type));
    EXPECT_GE(g.Price, 20);
    EXPECT_LE(g.Price, 300);
    switch (g.Rarity) {
      case Gear::Rarity::Normal: max_normal = std::max(max_normal, g.Price); break;
      case Gear::Rarity::Rare: max_rare = std::max(max_rare, g.Price); break;
      case Gear::Rarity::SRare: min_srare = std::min(min_srare, g.Price); break;
      case Gear::Rarity::Legend: min_legend = std::min(min_legend, g.Price); break;
      // ADD_FAILURE does not stop the test, so the remaining gears are still checked.
      case Gear::Rarity::Penalty: ADD_FAILURE() << "no gear is a penalty"; break;
    }
  }
  // Only these two pairs of rarities are kept apart, and strictly: the dearest Normal gear must
  // cost less than the cheapest SRare one. If the dearest Normal gear cost 60, an SRare gear at 60
  // would fail and one at 61 would pass. Normal and Rare prices may overlap.
  EXPECT_LT(max_normal, min_srare);
  EXPECT_GT(min_legend, max_rare);
}

// The deal offers Normal gears of price 30 or less; a camp offers three or four gears.
TEST(Gears, EachClimberStartsWithGearToChooseFrom) {
  for (bool companion : {false, true}) {
    SCOPED_TRACE(companion ? "companion" : "main climber");
    int dealable = 0, unlocked = 0;
    for (const MstGearEntity& g : Data().Gear) {
      // A gear with both flags set passes this filter for both climbers and is counted once in
      // each round of the outer loop.
      if (!g.Default || !Offered(g) || (companion ? !g.Friend : !g.Player)) continue;
      ++unlocked;
      // Each dealable gear is also in the unlocked count, so the two limits overlap: three
      // dealable gears and two other unlocked ones are enough.
      if (g.Rarity == Gear::Rarity::Normal && g.Price <= 30) ++dealable;
    }
    EXPECT_GE(dealable, 3);
    EXPECT_GE(unlocked, 5);
  }
}

// Cheap common gears from the start, stronger ones once later mountains are cleared: every
// super-rare and legendary gear waits for a mountain of the climbers who carry it (the main
// climber's set for a gear either may carry, the companion's for her own), later than any rare
// gear waits for, and the legendary one the latest.
TEST(Gears, StrongerGearsWaitForLaterMountains) {
  // Reads the number behind the set letter, so "A07" gives 7. A label of any other length gives
  // -1, which on a legendary gear pulls the earliest index below that of any properly labelled
  // super-rare gear and fails the comparison at the end.
  auto index = [](const std::string& label) { return label.size() == 3 ? std::atoi(label.c_str() + 1) : -1; };
  // Slot 0 is the main climber's set and slot 1 the companion's. The values -1 and 99 mean that
  // nothing was found yet, so real mountain numbers have to stay below 99.
  int latest_rare[2] = {-1, -1}, earliest_srare[2] = {99, 99}, latest_srare = -1, earliest_legend = 99;
  for (const MstGearEntity& g : Data().Gear) {
    if (!Offered(g)) continue;
    SCOPED_TRACE(EnumName(g.Type));
    // A gear that both climbers may carry is not companion-only, so it needs an 'A' label and
    // counts in slot 0.
    const bool companion_only = g.Friend && !g.Player;
    const std::string& m = g.Mountain;
    if (g.Rarity == Gear::Rarity::Normal) {
      EXPECT_EQ(m, "");
      continue;
    }
    // This has to come before m[0] and the index are used. A Rare gear without a mountain passes
    // and leaves the latest rare index alone, while a stronger gear without one is reported here.
    if (m.empty()) {
      EXPECT_EQ(g.Rarity, Gear::Rarity::Rare) << "only rare gears may be there from the start";
      continue;
    }
    EXPECT_EQ(m[0], companion_only ? 'B' : 'A') << m;
    const int i = index(m);
    const int set = companion_only ? 1 : 0;
    if (g.Rarity == Gear::Rarity::Rare) latest_rare[set] = std::max(latest_rare[set], i);
    // The earliest index is kept per set for the comparison with that set's rare gears; the latest
    // one spans both sets, because the legendary gear is measured against all the super-rare ones.
    if (g.Rarity == Gear::Rarity::SRare) {
      earliest_srare[set] = std::min(earliest_srare[set], i);
      latest_srare = std::max(latest_srare, i);
    }
    if (g.Rarity == Gear::Rarity::Legend) earliest_legend = std::min(earliest_legend, i);
  }
  for (int set : {0, 1}) {
    // A set without super-rare gears still holds 99 and is skipped. Otherwise an equal index
    // passes: rare gears up to 4 and a first super-rare at 4 are accepted, rare gears up to 5 are
    // not.
    if (earliest_srare[set] < 99) { EXPECT_LE(latest_rare[set], earliest_srare[set]); }
  }
  EXPECT_GE(earliest_legend, latest_srare);
  // Without a legendary gear on a mountain the value stays 99, which would satisfy the line above,
  // so this check is what catches that case.
  EXPECT_LT(earliest_legend, 99) << "the legendary gear waits for a mountain too";
}

// Gear texts are shown as they are, so the numbers in them must be the record's parameters.
TEST(Gears, InfoTextsStateTheParameters) {
  // The flags say which of SPValue1, SPValue2 and SPValueF the text has to show for an effect of
  // this type.
  struct Shown {
    S type;
    bool v1, v2, f;
  };
  // A false flag leaves a number unchecked: the text for DefByMulti has to show SPValue2 only.
  // Effects without a row here are passed over, so a new effect needs a row before its text is
  // tested.
  const Shown shown[] = {
      {S::DrawPlusByShuffle, true, true, false},  {S::FriendTimePlus, true, false, false},
      {S::ChainAddByFirst, true, false, false},   {S::ChainReduceDamp, true, false, false},
      {S::DefPlus, true, false, false},           {S::DefPlusByRoundCount, true, true, false},
      {S::DefByMulti, false, true, false},        {S::DefBySmallAtk, true, true, false},
      {S::DefByHot, true, false, false},          {S::DefByBatEmpty, true, false, false},
      {S::DefByNullity, true, false, false},      {S::DefNextTempByNoDamage, true, false, false},
      {S::DefNextTempStayHalf, false, false, true}, {S::DefTempByUseItem, true, false, false},
      {S::DefTempByFriend, true, false, false},   {S::DefTempByFirst, true, false, false},
      {S::DefTempByPenalty, true, false, false},  {S::DefRoundAndSnowFirst, true, true, false},
      {S::AtkPlus, true, false, false},           {S::AtkPlusByMulti, true, false, false},
      {S::AtkPlusBySpAtk, true, false, false},    {S::AtkPlusByDamage, true, false, false},
      {S::AtkPlusRoundByPlayCard, true, true, false}, {S::AtkTempByFirst, true, false, false},
      {S::AtkTempByDamageHalf, false, false, true}, {S::AtkTempStayHalf, false, false, true},
      {S::AtkTempByFriend, true, false, false},   {S::AtkRoundAndHotFirst, true, true, false},
      {S::AtkRoundAndColdFirst, true, true, false}, {S::AtkRoundByFriend, true, false, false},
      {S::AtkRoundByDrawPenalty, true, false, false}, {S::AtkRoundBySnow, true, false, false},
      {S::AtkRoundByRelease, true, false, false}, {S::AtkRoundByAutoGear, true, false, false},
      {S::AtkNextPlusByOverDef, false, false, true}, {S::AtkByBatMax, true, false, false},
      {S::HealBoost, false, false, true},         {S::HealByCamp, true, false, false},
      {S::HealByTurn, true, true, false},         {S::HealByAtkTime, true, false, true},
      {S::HealDeckByShufle, false, false, true},  {S::HealByUseHealItem, true, false, false},
      {S::HealAndPowByDeckPenalty, true, true, false}, {S::MHPPlus, true, false, false},
      {S::MHPPlusByCamp, true, false, false},     {S::MHPPlusByRound, true, false, false},
      {S::MBPPlus, true, false, false},           {S::BatPlusByHot, true, false, false},
      {S::BatPlusByCold, true, false, false},     {S::BatPlusByFirst, true, false, false},
      {S::BatPlusByTurn, true, true, false},      {S::BatPlusByHike, true, true, false},
      {S::StoneUpRate, false, false, true},       {S::StoneUpByPenalty, false, false, true},
      {S::HoldByTurn, true, true, false},         {S::DmgReduceByTime, false, true, false},
      {S::PreventRock, true, false, false},       {S::ReduceHotColdByTurn, true, false, false},
  };
  // Accepts a factor written as a decimal or, for one half, as a word. std::to_string gives six
  // decimals, so 0.25 becomes "0.250000" and the zeros at the end are cut to leave "0.25", as a
  // text would write it.
  auto has_factor = [](std::string text, float f, const char* half) {
    std::string decimal = std::to_string(f);
    decimal.erase(decimal.find_last_not_of('0') + 1);
    // Lower case lets "Half" at the start of a sentence match. The cast to unsigned char is needed
    // because the bytes of Japanese text can be negative as char, and std::tolower is undefined
    // for such values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The word counts only for exactly 0.5, which a float holds without rounding. A factor of 0.25
    // in a text that says "half" fails.
    return text.find(decimal) != std::string::npos || (f == 0.5f && text.find(half) != std::string::npos);
  };
  for (const MstGearEntity& g : Data().Gear) {
    for (const Shown& s : shown) {
      if (s.type != g.SPType) continue;
      SCOPED_TRACE(EnumName(g.Type));
      // Both languages are tested against the same record, so changing a value means updating both
      // texts.
      for (const std::string* text : {&g.Info, &g.Info_en}) {
        if (s.v1) { EXPECT_TRUE(HasNumber(*text, g.SPValue1)) << *text; }
        if (s.v2) { EXPECT_TRUE(HasNumber(*text, g.SPValue2)) << *text; }
      }
      if (s.f) {
        EXPECT_TRUE(has_factor(g.Info, g.SPValueF, "半分")) << g.Info;
        EXPECT_TRUE(has_factor(g.Info_en, g.SPValueF, "half")) << g.Info_en;
      }
    }
  }
}

TEST(AutoGears, EachIsBuiltByARoundItemOfTheCompanion) {
  for (const MstAutoGearEntity& a : Data().AutoGear) {
    SCOPED_TRACE(EnumName(a.Type));
    const MstCardEntity* c = CardOf(a.Card);
    // A missing card ends the test here, because the checks below read through the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Category, Card::Category::Item);
    EXPECT_TRUE(c->Round);
    EXPECT_TRUE(c->Friend);
    EXPECT_TRUE(Offered(*c));
  }
}

TEST(AutoGears, InfoTextsStateTheParameters) {
  for (const MstAutoGearEntity& a : Data().AutoGear) {
    SCOPED_TRACE(EnumName(a.Type));
    for (const std::string* text : {&a.Info, &a.Info_en}) {
      if (a.AutoValue1 > 0) { EXPECT_TRUE(HasNumber(*text, a.AutoValue1)) << *text; }
      // The limit is 1 here and 0 for the other values, so the text may leave out an AutoValue2 of
      // 1. An auto gear with the values 2 and 1 has to show the 2 only, while one with 2 and 3 has
      // to show both.
      if (a.AutoValue2 > 1) { EXPECT_TRUE(HasNumber(*text, a.AutoValue2)) << *text; }
      if (a.ReleaseValue1 > 0) { EXPECT_TRUE(HasNumber(*text, a.ReleaseValue1)) << *text; }
      if (a.ReleaseValue2 > 0) { EXPECT_TRUE(HasNumber(*text, a.ReleaseValue2)) << *text; }
    }
  }
}

}  // namespace
}  // namespace alpenglow::content

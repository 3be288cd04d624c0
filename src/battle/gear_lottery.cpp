/*
 * Runs the gear lottery as a filter followed by a draw. SetupGear walks through the gear types,
 * drops those the save, the mountain, the round or the occasion rules out, and puts the rest into
 * a box with a weight. GetBranchGear draws one gear from that box and GetCampGears draws several
 * different ones, each adding fallback gears when the box is too thin. The caller supplies the
 * mountain's hazard kinds, which GetMountainAttackTypes collects, so they must be gathered before
 * a lottery starts.
 */
#include "battle/gear_lottery.h"

#include <algorithm>

#include "battle/challenge.h"
#include "battle/player_status.h"
#include "core/log.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "progress/save_data.h"

namespace alpenglow {
namespace {

using G = Gear::Type;
using A = EnemyAttack::Type;

// SetupGear holds these back before round 5 on every occasion, and at a camp it also halves their
// base weight.
bool IsLateGear(G g) {
  return g == G::MultiFairy || g == G::HealByDeck || g == G::Locket || g == G::Treasure || g == G::Luna || g == G::Star;
}

bool HasAny(const EnemyAttackTypes& types, std::initializer_list<A> wanted) {
  return std::any_of(wanted.begin(), wanted.end(), [&](A a) { return types.count(a) > 0; });
}

int RarityWeight(Gear::Rarity rarity, int normal, int rare, int srare, int other) {
  switch (rarity) {
    case Gear::Rarity::Normal: return normal;
    case Gear::Rarity::Rare: return rare;
    case Gear::Rarity::SRare: return srare;
    default: return other;
  }
}

bool Owns(const PlayerStatus& ps, G g) { return std::find(ps.Gears.begin(), ps.Gears.end(), g) != ps.Gears.end(); }

}  // namespace

EnemyAttackTypes GetMountainAttackTypes(const std::string& iEnemyLabel) {
  EnemyAttackTypes types;
  for (int round = 0; round <= 9; ++round) {
    for (const MstEnemyDeckEntity* d : DB::EnemyDeck(MstEnemyDeckEntity::GetDeckLabel(iEnemyLabel, round))) {
      types.insert(d->Type);
    }
  }
  return types;
}

// A camp in the current round still counts: with camps at 3 and 6, round 6 gives true and round 7
// gives false.
bool IsExistRest(const ClimbContext& ctx) {
  const MstMountainEntity* m = ctx.Mountain();
  if (m == nullptr) return false;
  for (int camp : {m->CampRound0, m->CampRound1, m->CampRound2, m->CampRound3}) {
    if (camp >= ctx.Round) return true;
  }
  return false;
}

bool IsVariable(const ClimbContext& ctx, const MstGearEntity& iG, bool iExistRest, const EnemyAttackTypes& iTypes) {
  switch (iG.Type) {
    case G::Finder: case G::Octopus: return ctx.Round < 6;
    case G::Lamp: case G::Shraf: case G::Kochel: return iExistRest;
    case G::Rainware: return HasAny(iTypes, {A::Rain, A::Squall});
    case G::Staff: return ctx.Round < 4;
    case G::Horse: case G::Purifier:
      return HasAny(iTypes, {A::Hypoxia, A::Gust, A::Blast, A::Blizzard, A::Crag, A::Squall, A::Mist});
    default: return true;
  }
}

// Only adds to rWb and never empties it, so the caller should pass a fresh box. Without a save the
// box stays as it was.
void SetupGear(WeightBox<Gear::Type>& rWb, GetGearType iType, const PlayerStatus& rPs,
               const EnemyAttackTypes& rEnemyAttack) {
  const ClimbContext& ctx = rPs.Context();
  if (ctx.Save == nullptr) return;  // nothing is unlocked without a save
  const bool rest = IsExistRest(ctx);
  const bool isFriend = ctx.IsFriend();
  for (int value = 1; value < EnumCount<G>(); ++value) {  // None is never offered
    const G g = static_cast<G>(value);
    if (Owns(rPs, g) || !ctx.Save->IsEnableGear(g)) continue;
    const MstGearEntity* r = DB::Gear(g);
    if (r == nullptr) continue;
    if (isFriend ? !r->Friend : !r->Player) continue;
    if (!ctx.Save->IsClearedMountainNoChallenge(r->Mountain) || r->Rank > 98) continue;
    if (!IsVariable(ctx, *r, rest, rEnemyAttack)) continue;
    if (g == G::Photo && Challenge::GetChallengeLevel(ctx) > 0) continue;
    if (IsLateGear(g) && ctx.Round < 5) continue;

    const int price = Challenge::GetPrice(ctx, *r);
    int weight = 1;
    // A continue inside this switch belongs to the surrounding loop and drops the gear, while a
    // break goes on to add it with its weight.
    switch (iType) {
      case GetGearType::Deal:
        if (price > 30 || r->Rarity != Gear::Rarity::Normal) continue;
        break;
      case GetGearType::Camp:
        // What the climber can pay is checked against MoneyByMountain, while the cheapness bonus
        // below compares with Money.
        if (rPs.MoneyByMountain < price) continue;
        weight = 3 * ctx.Round + RarityWeight(r->Rarity, 50, 30, 25, 20);
        // Halving comes before the price bonus, so the bonus counts in full. A late Rare gear in
        // round 6 has 18 + 30 = 48, halved to 24, and reaches 44 if it is cheap.
        if (IsLateGear(g) || g == G::Enjoyment) weight /= 2;
        // The divisions are whole-numbered: with Money 100 a price up to 32 earns 20, 33 to 49
        // earns 10, and 50 or more earns nothing.
        if (price < rPs.Money / 3) {
          weight += 20;
        } else if (price < rPs.Money / 2) {
          weight += 10;
        }
        break;
      case GetGearType::Branch:
        if (r->Rarity == Gear::Rarity::Normal || g == G::Sack || g == G::Wings || g == G::Photo) continue;
        weight = 3 * ctx.Round + RarityWeight(r->Rarity, 0, 30, 25, 20);
        break;
      // The weight stays 1, so all gears that passed the filters are equally likely.
      case GetGearType::Win:
        break;
    }
    rWb.Add(weight, g);
  }
}

Gear::Type GetBranchGear(PlayerStatus& ps, const EnemyAttackTypes& rEnemyAttack) {
  WeightBox<Gear::Type> box;
  SetupGear(box, GetGearType::Branch, ps, rEnemyAttack);
  if (box.DistinctCount() == 0) {
    box.Add(1, G::AtkByCardUse);
    Log::Warning("No gear left to promise at a branch");
  }
  return box.Get(ps.Context().Rand());
}

std::vector<Gear::Type> GetCampGears(PlayerStatus& ps, const EnemyAttackTypes& rEnemyAttack) {
  ClimbContext& ctx = ps.Context();
  WeightBox<Gear::Type> box;
  SetupGear(box, GetGearType::Camp, ps, rEnemyAttack);
  int wanted = 3;
  // Owning several such gears still adds one choice, and just the first of them is flashed and
  // lit.
  if (ps.HasGearEffect(Gear::SpecialType::GearCreatePlus)) {
    wanted += 1;
    ps.FlashFirst(Gear::SpecialType::GearCreatePlus);
    ps.ActivateFirst(Gear::SpecialType::GearCreatePlus);
  }
  if (ctx.IsFriend()) wanted += 1;
  if (const MstMountainEntity* m = ctx.Mountain()) wanted += m->AddChoice;
  if (box.Count() < wanted) {
    Log::Warning("No gear left to sell");
    // Topping up with a gear the climber owns would sell it a second copy.
    for (G g : {G::AtkByCardUse, G::AtkByDamage, G::AtkTempStayHalf, G::MHPPlus1}) {
      if (!Owns(ps, g)) box.Add(1, g);
    }
  }
  return box.GetDistinct(wanted, ctx.Rand());
}

}  // namespace alpenglow

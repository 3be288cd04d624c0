// The mountain's round set-up, the height it loses and its own conditions.
#include "battle/enemy.h"

#include <algorithm>

#include "battle/challenge.h"
#include "battle/player_status.h"
#include "battle/rules_view.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"

namespace alpenglow {

Enemy::Enemy(ClimbContext& iContext, PlayerStatus& iPlayer) : mContext(&iContext), mPlayer(&iPlayer) {}

void Enemy::Create(const std::string& iMountain, int iStage) {
  mLabel = MstEnemyDeckEntity::GetDeckLabel(iMountain, iStage);
  Deck.clear();
  UseDeckIndexes.clear();
  // A round without a record is logged by the lookup and has no height.
  if (const MstEnemyEntity* e = DB::Enemy(mLabel)) {
    HP = MHP = Challenge::GetHP(*mContext, *e);
    BHP = Challenge::GetBranchHP(*mContext, *e);
  } else {
    HP = MHP = BHP = 0;
  }
  Difficulty = RouteDifficulty::Normal;
  SetupDeck(mLabel);
  UpdateAttackType();
}

int Enemy::Damage(int iDmg) {
  // A negative attack would raise the mountain; it counts as no attack.
  const int dmg = std::max(0, iDmg);
  RulesView& view = mContext->Screen();
  view.FloatingNumber(EffectiveType::DamageText, dmg, 1.0f, ViewTarget::Mountain);
  const int oldHP = HP;
  HP = std::max(0, HP - dmg);
  if (HP <= 0) {
    _finishDamage = dmg;
    view.PlaySound("MountainBreak");
    view.MountainAnimation("Vanish");
    Conditions.Clear();
  } else {
    view.PlaySound("MountainDamage");
    view.MountainAnimation(dmg <= 9 ? "DamageLow" : (dmg >= 20 ? "DamageHigh" : "Damage"));
  }
  return std::max(0, std::min(oldHP, dmg));
}

void Enemy::AddCondition(const MstEnemyDeckEntity& e) {
  const MstEnemyAtkEntity* k = mPlayer->AttackKindRecord(e.Type);
  if (k != nullptr && k->RockAdd) AddCondition(Condition::Type::EnemyAtkUp, Challenge::GetEnemyEx(*mContext, e.Ex1));
}

void Enemy::AddCondition(Condition::Type type, int iAdd) {
  using S = Gear::SpecialType;
  if (type == Condition::Type::EnemyAtkUp) {
    // The climber's protections come first: a Prevent stack, then the rock guards' charges.
    if (mPlayer->Conditions.Has(Condition::Type::Prevent)) {
      mPlayer->ReduceCondition(Condition::Type::Prevent, 1);
      return;
    }
    const int charges = mPlayer->GearEffectSumCounter(S::PreventRock);
    mPlayer->GearCounterProgress(S::PreventRock, 1);
    if (charges > 0) {
      mPlayer->FlashFirst(S::PreventRock);
      return;
    }
  }
  Conditions.Set(type, Conditions.Get(type) + iAdd);
}

void Enemy::SetRouteDifficulty(RouteDifficulty i) {
  if (i == Difficulty) return;
  Difficulty = i;
  if (i == RouteDifficulty::Hard) {
    SetupDeck(mLabel + "B");
    UseDeckIndexes.clear();
  }
}

void Enemy::Revive() {
  if (HP > 0) return;
  HP = 1;
  mContext->Screen().MountainAnimation("IdleReady");
}

}  // namespace alpenglow

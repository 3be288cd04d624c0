// How hard a hazard hits: its strength scaled by its kind's relative strength and intensity.
#include <cmath>

#include "battle/arithmetic.h"
#include "battle/challenge.h"
#include "battle/enemy.h"
#include "battle/player_status.h"
#include "core/log.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/game_const.h"

namespace alpenglow {
namespace {

// The kind's strength relative to the slope; 1 (logged) when either record is missing.
float RelativeStrength(const PlayerStatus& ps, EnemyAttack::Type kind) {
  const MstEnemyAtkEntity* k = ps.AttackKindRecord(kind);
  const MstEnemyAtkEntity* slope = ps.AttackKindRecord(EnemyAttack::Type::Slope);
  if (k == nullptr || slope == nullptr || slope->Atk == 0.0f) {
    Log::Error("GetAttackTotal: relative strength of " + EnumName(kind) + " unknown, using 1");
    return 1.0f;
  }
  return k->Atk / slope->Atk;
}

}  // namespace

int Enemy::GetAttackTotal(const MstEnemyDeckEntity* deck) const {
  int t = Attack;
  if (deck != nullptr) {
    int r = Challenge::GetEnemyRank(*mContext, deck->Rank);
    if (mContext->IsFriend()) {
      const float rate = mContext->MountainLabel == GameConst::Mountain_Fuji_Friend
                             ? GameConst::Friend_Difficulty_Enemy_Attack_Rate_Fuji
                             : GameConst::Friend_Difficulty_Enemy_Attack_Rate;
      r = TruncToInt(static_cast<float>(r) * rate);
    }
    if (r < 1) {
      t += deck->Atk;
    } else if (deck->Type == EnemyAttack::Type::Slope) {
      t += r;
    } else if (deck->Type == EnemyAttack::Type::Scree) {
      t += TruncToInt(RelativeStrength(*mPlayer, deck->Type) * static_cast<float>(r));
    } else {
      // Power and product in single precision, the rounding in double.
      const float ex = static_cast<float>(Challenge::GetEnemyEx(*mContext, deck->Ex1));
      const float product = std::pow(RelativeStrength(*mPlayer, deck->Type), ex) * static_cast<float>(r);
      t += RoundHalfEven(static_cast<double>(product));
    }
  }
  if (Conditions.Has(Condition::Type::EnemyAtkUp)) t += Conditions.Get(Condition::Type::EnemyAtkUp);
  if (mPlayer->Conditions.Has(Condition::Type::DamageUp)) t = TruncToInt(static_cast<float>(t) * GameConst::HeatDamageRate);
  return t;
}

}  // namespace alpenglow

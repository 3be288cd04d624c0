// The round's hazard deck, the queue of upcoming hazards and the forecast of three.
#include "battle/enemy.h"
#include "battle/player_status.h"
#include "core/log.h"
#include "core/random.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"

namespace alpenglow {

void Enemy::SetupDeck(const std::string& iLabel) {
  std::vector<const MstEnemyDeckEntity*> records = DB::EnemyDeck(iLabel);
  Deck.clear();
  const MstMountainEntity* mountain = mContext->Mountain();
  if (mountain == nullptr || !mountain->Random) {
    // The table's records themselves; they live as long as the master data.
    for (const MstEnemyDeckEntity* r : records) Deck.push_back(Hazard(Hazard(), r));
    return;
  }
  // Strengths stay in place; kinds and intensities are dealt out in random order.
  std::vector<std::shared_ptr<MstEnemyDeckEntity>> fresh;
  for (const MstEnemyDeckEntity* r : records) fresh.push_back(std::make_shared<MstEnemyDeckEntity>(r->Rank));
  mContext->Rand().ShuffleByKeys(records);
  for (size_t i = 0; i < fresh.size(); ++i) {
    fresh[i]->Type = records[i]->Type;
    fresh[i]->Ex1 = records[i]->Ex1;
    Deck.push_back(fresh[i]);
  }
}

void Enemy::AddAtkIndexes() {
  for (int i = 0; i < static_cast<int>(Deck.size()); ++i) UseDeckIndexes.push_back(i);
}

void Enemy::UpdateAttackType() {
  // An empty deck can never fill the queue: report it at once instead of retrying.
  for (int tries = 0; UseDeckIndexes.size() <= 2 && tries < 10001 && !Deck.empty(); ++tries) AddAtkIndexes();
  if (UseDeckIndexes.size() < 3) {
    Log::Error("No hazard could be chosen for the next attack");
    return;
  }
  NextAttack = Deck[UseDeckIndexes[0]];
  NextNextAttack = Deck[UseDeckIndexes[1]];
  NextNextNextAttack = Deck[UseDeckIndexes[2]];
}

void Enemy::RemoveUsedAttack() {
  if (UseDeckIndexes.empty()) {
    Log::Error("The hazard deck is empty");
    return;
  }
  UseDeckIndexes.pop_front();
}

bool Enemy::IsForecastHidden(int iSlot) const {
  if (iSlot <= 0) return false;
  if (mPlayer->Conditions.Has(Condition::Type::HiddenNextAtk)) return true;
  return iSlot == 2 && NextAttack != nullptr && NextAttack->Type == EnemyAttack::Type::Fog;
}

}  // namespace alpenglow

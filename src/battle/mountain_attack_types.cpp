/*
 * Remembers each label's hazard kinds in a std::map, whose entries stay in place as others are
 * added, so a returned reference holds until a reset or other master data clears the cache.
 */
#include "battle/mountain_attack_types.h"

#include <map>

#include "data/db.h"

namespace alpenglow {
namespace {

const MstCard* data = nullptr;
std::map<std::string, EnemyAttackTypes> cache;

}  // namespace

void ResetMountainAttackTypesCache() {
  cache.clear();
  data = nullptr;
}

const EnemyAttackTypes& CachedMountainAttackTypes(const std::string& iEnemyLabel) {
  // Other master data starts the cache again.
  if (data != DB::Data()) {
    cache.clear();
    data = DB::Data();
  }
  auto it = cache.find(iEnemyLabel);
  if (it == cache.end()) it = cache.emplace(iEnemyLabel, GetMountainAttackTypes(iEnemyLabel)).first;
  return it->second;
}

}  // namespace alpenglow

/*
 * Finds or adds a card kind's record and derives Friend from enum order, so friend kinds must be
 * numbered from FWalk up.
 */
#include "rules_fixture.h"

#include "data/card_enums.h"
#include "master_records.h"

namespace alpenglow::testing {

MstCardEntity& RulesTest::Card(Card::Type t, int attack, int defence) {
  return RecordOf(data->Card, &MstCardEntity::Type, t, [&](MstCardEntity& c) {
    c.Attack = attack;
    c.Defence = defence;
    c.Drop = true;
    c.Friend = static_cast<int>(t) >= static_cast<int>(Card::Type::FWalk);
  });
}

}  // namespace alpenglow::testing

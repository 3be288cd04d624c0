/*
 * Sets up a card's master record for widget tests; a positive attack makes it an attack card, zero
 * or less an item.
 */
#include "ui_fixture.h"

#include "data/card_classes.h"
#include "master_records.h"

namespace alpenglow::testing {

MstCardEntity& WidgetTest::Card(Card::Type t, int attack, int defence) {
  return RecordOf(data->Card, &MstCardEntity::Type, t, [&](MstCardEntity& c) {
    c.Attack = attack;
    c.Defence = defence;
    c.Category = attack > 0 ? Card::Category::Attack : Card::Category::Item;
    c.StoneRate = 1.0f;
  });
}

}  // namespace alpenglow::testing

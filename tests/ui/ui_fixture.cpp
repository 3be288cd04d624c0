#include "ui_fixture.h"

#include "data/card_classes.h"

namespace alpenglow::testing {

MstCardEntity& WidgetTest::Card(Card::Type t, int attack, int defence) {
  for (auto& c : data->Card) {
    if (c.Type == t) return c;
  }
  MstCardEntity c;
  c.Type = t;
  c.Attack = attack;
  c.Defence = defence;
  c.Category = attack > 0 ? Card::Category::Attack : Card::Category::Item;
  c.StoneRate = 1.0f;
  return data->Card.emplace_back(c);
}

}  // namespace alpenglow::testing

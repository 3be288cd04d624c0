#include "rules_fixture.h"

#include "data/card_enums.h"

namespace alpenglow::testing {

MstCardEntity& RulesTest::Card(Card::Type t, int attack, int defence) {
  for (auto& c : data->Card) {
    if (c.Type == t) return c;
  }
  MstCardEntity c;
  c.Type = t;
  c.Attack = attack;
  c.Defence = defence;
  c.Drop = true;
  c.Friend = static_cast<int>(t) >= static_cast<int>(Card::Type::FWalk);
  return data->Card.emplace_back(c);
}

}  // namespace alpenglow::testing

/*
 * Turns a comma-separated list of card names into card types, and stops at the first name that has
 * no card in the loaded tables.
 */
#include "app/climb_deck.h"

#include "data/card_names.h"
#include "data/db.h"
#include "data/enum_info.h"

namespace alpenglow {

bool ParseClimbDeck(const std::string& iList, std::vector<Card::Type>& oDeck, std::string& error) {
  oDeck.clear();
  size_t start = 0;
  // The <= also reads the text after a final comma: "FWalk," has size 6, so an empty name at 6 is
  // looked up too.
  while (start <= iList.size()) {
    const size_t comma = iList.find(',', start);
    const std::string name = iList.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const std::optional<Card::Type> card = ParseEnum<Card::Type>(name);
    if (!card || *card == kNoCard || DB::Card(*card) == nullptr) {
      error = "--deck: there is no card \"" + name + "\"";
      return false;
    }
    oDeck.push_back(*card);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

}  // namespace alpenglow

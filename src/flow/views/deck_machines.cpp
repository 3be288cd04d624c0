/*
 * Walks the auto gear table and builds a machine for each record whose card is in the deck. Going
 * by the table and not by the deck means that a second copy of a card adds no second machine.
 */
#include "flow/views/deck_machines.h"

#include <algorithm>

#include "data/db.h"
#include "data/records.h"
#include "presentation/auto_gear.h"
#include "presentation/auto_gear_manager.h"
#include "presentation/stage.h"

namespace alpenglow {

std::vector<presentation::AutoGear*> BuildDeckMachines(presentation::Stage& ioStage, const std::vector<Card::Type>& iDeck) {
  std::vector<presentation::AutoGear*> built;
  const MstCard* data = DB::Data();
  presentation::StageCharacter* climber = ioStage.Climber();
  // Without master data or a climber on the stage the list comes back empty.
  if (data == nullptr || climber == nullptr) return built;
  for (const MstAutoGearEntity& rec : data->AutoGear) {
    if (std::find(iDeck.begin(), iDeck.end(), rec.Card) == iDeck.end()) continue;
    built.push_back(&ioStage.AutoGears().Build(rec.Type, &rec, climber->position(), /*silent=*/true));
  }
  return built;
}

}  // namespace alpenglow

#pragma once
// The machines a climber's deck can build, standing on a stage outside the battle (the camp, the
// staff roll): one of each kind whose gizmo card the deck holds, in the table's order, built
// quietly (no effect, no sound). The caller places them.
#include <vector>

#include "data/enum_decls.h"

namespace alpenglow {

namespace presentation {
class AutoGear;
class Stage;
}  // namespace presentation

std::vector<presentation::AutoGear*> BuildDeckMachines(presentation::Stage& ioStage, const std::vector<Card::Type>& iDeck);

}  // namespace alpenglow

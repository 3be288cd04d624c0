#pragma once
// Marks a window that takes the player's input while it is open: scene drivers skip their frame
// while an active Binder lies under the modal root (Util::IsModal). Dialogs, the settings window
// and the search dialog carry one; the card reward, branch and result windows do not, because
// their drivers must keep running while they wait for the choice.
#include "engine/component.h"

namespace alpenglow {

class Binder : public engine::Component {};

}  // namespace alpenglow

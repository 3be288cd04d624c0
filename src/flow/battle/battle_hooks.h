#pragma once
// What the battle needs from the scenes that other parts of the game provide, as hooks they
// install, so each side builds on its own: the ending after the summit. A hook nobody installed
// has a sound default, so the battle also runs alone (tests, the simulator).
#include <functional>

namespace alpenglow {

// Opens the current mountain's ending (the run state's ending request). Without a hook the
// battle changes to the scene named by the mountain's `EndingScene`. The hook is kept by the
// current context and reaches the worlds made inside it.
using EndingRequest = std::function<void()>;
void SetEndingRequest(EndingRequest iRequest);
void RequestEnding();

}  // namespace alpenglow

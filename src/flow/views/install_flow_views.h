#pragma once
// Fills the drivers' view slots (`FlowViews`) with the scenes' and windows' views. The game calls
// it once at start; a program that leaves it out plays the same climbs with nothing drawn but the
// drivers' stand-ins.
namespace alpenglow {

void InstallFlowViews();

}  // namespace alpenglow

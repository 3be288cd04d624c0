#pragma once
// The world map's picture in a window: the map with its land, sea, routes, mountains and
// figures (drawn by the map painter from the driver's state), the buttons' marks and names,
// the information window, the climber panel and the prompt. Headless nothing is built.
namespace alpenglow {

// Makes the world map scene build its picture (in a window only).
void InstallWorldMapViews();

}  // namespace alpenglow

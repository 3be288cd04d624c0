#pragma once
// The ending scene's picture in a window: the climbers on the summit of the mountain just
// climbed, framed as a win. Headless it does nothing.
namespace alpenglow {
namespace engine {
class World;
}
void BuildEndingView(engine::World& iWorld);
}  // namespace alpenglow

#pragma once
// The camp scene's picture in a window: what stands behind and around the camp's windows.
namespace alpenglow {
namespace engine {
class World;
}
// Called by the camp scene's builder after its roots and driver exist; does nothing headless.
void BuildCampView(engine::World& iWorld);
}  // namespace alpenglow

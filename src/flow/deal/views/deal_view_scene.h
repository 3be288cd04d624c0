#pragma once
// The deal scene's picture in a window: what stands behind and around the deal's windows.
namespace alpenglow {
namespace engine {
class World;
}
// Called by the deal scene's builder after its roots and driver exist; does nothing headless.
void BuildDealView(engine::World& iWorld);
}  // namespace alpenglow

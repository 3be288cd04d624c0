// A world of drawn objects: update steps with running tweens, then the draw pass.
#include <benchmark/benchmark.h>

#include "engine/draw_components.h"
#include "engine/headless_render_backend.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"

namespace alpenglow::engine {
namespace {

// Measures a full world frame without a window: 500 tweened shapes and 200 fixed labels are
// updated and then drawn. The lambda keeps the order the engine objects share: the world updates
// first, text and renderer then open their frame, the world draws, and the world's own EndFrame
// comes last. One untimed call comes before the loop.
void BM_WorldFrameHeadless(benchmark::State& state) {
  HeadlessRenderBackend backend;
  Renderer renderer{backend};
  TextSystem text;
  text.Init();
  World world;
  world.services().text = &text;
  GameObject& root = world.CreateObject("UIRoot");
  for (int i = 0; i < 500; ++i) {
    GameObject& o = world.CreateObject("shape", &root);
    o.SetLocalPosition({static_cast<float>((i * 37) % 1800), static_cast<float>((i * 53) % 1000)});
    o.SetSize({60, 40});
    o.AddComponent<ImageView>(Color{100, 150, 200, 255});
    // At 1/60 per step, a length of 1000 lasts about 60,000 frames, so the tweens outlive a
    // shorter run.
    world.tweens().MoveBy(o, {0, 1000}, 1000.0f);
  }
  for (int i = 0; i < 200; ++i) {
    GameObject& o = world.CreateObject("label", &root);
    o.SetLocalPosition({static_cast<float>((i % 10) * 190), static_cast<float>((i / 10) * 52)});
    o.AddComponent<TextView>("ラベル " + std::to_string(i), TextDrawOptions{28});
  }
  auto frame = [&] {
    world.RunFrame(1.0f / 60.0f);
    text.NewFrame();
    renderer.BeginFrame();
    world.Draw(renderer);
    renderer.EndFrame();
    world.EndFrame();
  };
  frame();
  for (auto _ : state) frame();
}
BENCHMARK(BM_WorldFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace alpenglow::engine

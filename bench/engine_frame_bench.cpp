// One frame of ~200 cached text labels and ~500 shapes, drawn headless and in a window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless_render_backend.h"
#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/text_system.h"

namespace alpenglow::engine {
namespace {

// Times one synthetic frame of shapes and text labels sent through Renderer and TextSystem.
// DrawFrame issues the shapes and then the labels. RunFrames draws the same labels over and over
// after one untimed frame, and turns the counters of both systems into per-frame figures. The
// headless and the window benchmark share it and differ in the backend behind the renderer. The
// last benchmark calls DrawFrame itself with new strings each time, so text cached for earlier
// frames is of no use.
constexpr int kLabels = 200;
constexpr int kShapes = 500;

std::vector<std::string> MakeLabels() {
  std::vector<std::string> labels;
  for (int i = 0; i < kLabels; ++i) {
    // Markup, Latin and Japanese labels alternate. The third kind repeats: 2 and 32 both give
    // round 2.
    if (i % 3 == 0) labels.push_back("高さ <color=#FFCC00>" + std::to_string(i * 10) + "</color> m");
    else if (i % 3 == 1) labels.push_back("Card " + std::to_string(i));
    else labels.push_back("ラウンド " + std::to_string(i % 10));
  }
  return labels;
}

void DrawFrame(Renderer& r, TextSystem& text, const std::vector<std::string>& labels) {
  text.NewFrame();
  r.BeginFrame(Color{20, 24, 32, 255});
  for (int i = 0; i < kShapes; ++i) {
    // The steps scatter the shapes the same way in every frame: shape 50 lands at x = 1850 % 1800
    // = 50, y = 2650 % 1000 = 650.
    float x = static_cast<float>((i * 37) % 1800), y = static_cast<float>((i * 53) % 1000);
    Color c{static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13), 200, 255};
    switch (i % 5) {
      case 0: r.FillRect({x, y, 60, 40}, c); break;
      case 1: r.FillRoundedRect({x, y, 120, 60}, 12, c); break;
      case 2: r.FillCircle({x, y}, 20, c); break;
      case 3: r.DrawLine({x, y}, {x + 80, y + 30}, c, 3); break;
      case 4: r.DrawRect({x, y, 90, 50}, c, 2); break;
    }
  }
  TextDrawOptions o;
  o.size = 28;
  for (int i = 0; i < kLabels; ++i) {
    // Ten columns by twenty rows, the row coming from integer division: label 57 goes to column 7,
    // row 5, at (1330, 260).
    text.Draw(r, labels[static_cast<size_t>(i)], {static_cast<float>((i % 10) * 190), static_cast<float>((i / 10) * 52)}, o);
  }
  r.EndFrame();
}

void RunFrames(benchmark::State& state, Renderer& renderer) {
  TextSystem text;
  if (!text.Init()) state.SetLabel("no font: text not drawn");
  std::vector<std::string> labels = MakeLabels();
  DrawFrame(renderer, text, labels);  // fills the caches
  // Taken after the warm-up frame, so that its first renders stay out of renders_per_frame.
  long long renders_before = text.stats().texture_renders;
  for (auto _ : state) DrawFrame(renderer, text, labels);
  state.counters["renders_per_frame"] = benchmark::Counter(
      static_cast<double>(text.stats().texture_renders - renders_before) / static_cast<double>(state.iterations()));
  // The batch count has no starting snapshot, so the divisor adds the warm-up frame to the timed
  // ones.
  state.counters["batches_per_frame"] = benchmark::Counter(static_cast<double>(renderer.counters().batches) /
                                                           static_cast<double>(state.iterations() + 1));
}

void BM_FrameHeadless(benchmark::State& state) {
  HeadlessRenderBackend backend;
  Renderer renderer{backend};
  RunFrames(state, renderer);
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_FrameWindow(benchmark::State& state) {
  WindowSettings w;
  w.width = 1280;
  w.height = 720;
  w.vsync = false;
  std::unique_ptr<Platform> platform = MakeSdlPlatform(w);
  if (!platform) {
    state.SkipWithError("no display for a window");
    return;
  }
  Renderer renderer{platform->render_backend()};
  RunFrames(state, renderer);
}
BENCHMARK(BM_FrameWindow)->Unit(benchmark::kMicrosecond);

// The cost of the text cache missing every frame: labels change each frame.
void BM_FrameHeadlessChangingText(benchmark::State& state) {
  HeadlessRenderBackend backend;
  Renderer renderer{backend};
  TextSystem text;
  if (!text.Init()) state.SetLabel("no font: text not drawn");
  int frame = 0;
  for (auto _ : state) {
    std::vector<std::string> labels;
    // Numbers never repeat between frames: frame 1 ends at 399 and frame 2 starts at 400.
    for (int i = 0; i < kLabels; ++i) labels.push_back("score " + std::to_string(frame * kLabels + i));
    DrawFrame(renderer, text, labels);
    ++frame;
  }
}
BENCHMARK(BM_FrameHeadlessChangingText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace alpenglow::engine

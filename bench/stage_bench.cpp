// One battle-like frame: update and draw of the stage (place, climber, companion, hazard,
// weather, stones in flight, floating numbers) under ~30 interface rectangles and texts, at
// 1920x1080. Counters: CPU milliseconds per frame of the whole process (under Xvfb that includes
// the software GL rasteriser's threads; the "CPU" column is the main thread) and the process's
// peak memory. The empty window shows what presenting 1920x1080 costs by itself.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "data/climb_enums.h"
#include "engine/app.h"
#include "engine/draw_components.h"
#include "engine/quality.h"
#include "presentation/effect_system.h"
#include "presentation/stage.h"

namespace alpenglow::presentation {
namespace {

constexpr int kUiElements = 30;

double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The heaviest kind of place (three weather systems: blizzard, snow, mist) or a typical one (snow).
MstMountLocationEntity BenchPlace(bool busy) {
  MstMountLocationEntity r;
  r.Label = "A07_6";
  r.Scene = "Terrain_Snow_Summit";
  r.Light = "Light_Snow";
  r.Sky = "Sky_Storm";
  r.SkySpeed = 0.5f;
  r.FogR = 226;
  r.FogG = 232;
  r.FogB = 242;
  r.FogSt = 5;
  r.FogEd = 150;
  r.ParaA = 0.25f;
  r.CamParticle = busy ? "CamParticle_Blizzard" : "";
  r.EnvParticle = "EnvParticle_Snow";
  r.EnvParticle2 = busy ? "EnvParticle_Mist" : "";
  r.Env2Loop = true;
  r.Winter = true;
  return r;
}

// The stage of a round in the middle of an action, and a panel's worth of interface.
Stage& BuildBattle(engine::World& world, bool busy) {
  Stage& stage = world.CreateObject("Stage").AddComponent<Stage>();
  stage.SetPlace(BenchPlace(busy));
  stage.SetupCharacters(false, true);
  stage.SetHazard(EnemyAttack::Type::Blizzard);
  stage.PlaceAtStart();
  stage.Climber()->Move(Player::MoveType::Walk);
  engine::GameObject& ui = world.CreateObject("UIRoot");
  for (int i = 0; i < kUiElements; ++i) {
    engine::GameObject& o = world.CreateObject("Widget" + std::to_string(i), &ui);
    o.SetLocalPosition({static_cast<float>(80 + (i % 10) * 180), static_cast<float>(840 + (i / 10) * 70)});
    o.SetSize({160.0f, 56.0f});
    if (i % 2 == 0) o.AddComponent<engine::ImageView>(engine::Color{30, 40, 60, 220});
    else o.AddComponent<engine::TextView>("高さ " + std::to_string(i * 37) + " m");
  }
  return stage;
}

// Keeps the action going: numbers and stones every second, as in a played turn.
void KeepActing(Stage& stage, long long frame) {
  if (frame % 60 == 0) {
    EffectSystem::CreateText(EffectiveType::DamageText, stage.Hazard()->Center(), std::to_string(10 + frame % 30));
    EffectSystem::CreateText(EffectiveType::HealText, stage.Climber()->Center(), "5");
    EffectSystem::Create(EffectiveType::Attack, stage.Hazard()->Center());
    stage.ThrowStones(20, 25);
  }
}

void RunFrames(benchmark::State& state, engine::App& app, bool busy, bool ridge_cache) {
  EffectSystem::Initialize(app.world());
  Stage& stage = BuildBattle(app.world(), busy);
  stage.ridge_cache().SetEnabled(ridge_cache);
  for (int i = 0; i < 120; ++i) {  // warm the caches, fill the air with stones
    KeepActing(stage, i);
    app.Frame();
  }
  long long frame = 0;
  double cpu0 = ProcessCpuSeconds();
  const engine::BackendCounters before = app.renderer().backend().counters();
  std::vector<double> thread_ms;
  thread_ms.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    double t0 = ThreadCpuSeconds();
    KeepActing(stage, frame++);
    app.Frame();
    thread_ms.push_back((ThreadCpuSeconds() - t0) * 1000.0);
  }
  double cpu = ProcessCpuSeconds() - cpu0;
  const engine::BackendCounters& after = app.renderer().backend().counters();
  const auto n = static_cast<double>(state.iterations());
  state.counters["vertices_per_frame"] = benchmark::Counter(static_cast<double>(after.vertices - before.vertices) / n);
  state.counters["batches_per_frame"] = benchmark::Counter(static_cast<double>(after.batches - before.batches) / n);
  std::sort(thread_ms.begin(), thread_ms.end());
  state.counters["main_ms_p95"] = benchmark::Counter(thread_ms[thread_ms.size() * 95 / 100]);
  state.counters["cpu_ms_per_frame"] = benchmark::Counter(cpu * 1000.0 / static_cast<double>(state.iterations()));
  state.counters["peak_MB"] = benchmark::Counter(PeakMegabytes());
  for (int part = 0; part < StageDrawStats::kParts; ++part) {
    state.counters[std::string("tris_") + StageDrawStats::PartName(part)] =
        benchmark::Counter(static_cast<double>(stage.draw_stats().triangles[part]));
  }
  state.counters["ridge_renders"] = benchmark::Counter(static_cast<double>(stage.ridge_cache().renders()));
  state.counters["ridge_cache_MB"] = benchmark::Counter(static_cast<double>(stage.ridge_cache().bytes()) / 1048576.0);
  state.counters["stones_in_flight"] = benchmark::Counter(static_cast<double>(stage.Bucket().in_flight()));
  EffectSystem::Shutdown();
}

engine::AppConfig Config(bool headless) {
  engine::AppConfig c;
  c.headless = headless;
  c.window.width = 1920;
  c.window.height = 1080;
  c.window.vsync = false;
  c.max_fps = 0;
  c.sound = false;
  c.clock = engine::ClockMode::Fixed;
  return c;
}

void BM_StageFrameWindow(benchmark::State& state) {
  engine::App app(Config(false));
  if (!app.Init()) {
    state.SkipWithError("no display for a window (run under xvfb-run)");
    return;
  }
  RunFrames(state, app, state.range(0) != 0, state.range(1) != 0);
}
BENCHMARK(BM_StageFrameWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->ArgNames({"busy", "ridge_cache"})
    ->ArgsProduct({{0, 1}, {0, 1}});

// The busy frame at each of the settings' quality levels (0 Low, 1 Medium, 2 High), in a window:
// what the player's choice saves. The ridge cache stays on, as in the game.
void BM_StageFrameQuality(benchmark::State& state) {
  engine::App app(Config(false));
  if (!app.Init()) {
    state.SkipWithError("no display for a window (run under xvfb-run)");
    return;
  }
  engine::SetQuality(static_cast<int>(state.range(0)));
  RunFrames(state, app, /*busy=*/true, /*ridge_cache=*/true);
  engine::SetQuality(static_cast<int>(engine::QualityLevel::High));
}
BENCHMARK(BM_StageFrameQuality)->Unit(benchmark::kMillisecond)->Iterations(600)->ArgName("quality")->DenseRange(0, 2);

// The same window with nothing in it: what clearing and presenting 1920x1080 costs by itself.
void BM_EmptyFrameWindow(benchmark::State& state) {
  engine::App app(Config(false));
  if (!app.Init()) {
    state.SkipWithError("no display for a window (run under xvfb-run)");
    return;
  }
  for (int i = 0; i < 30; ++i) app.Frame();
  double cpu0 = ProcessCpuSeconds();
  for (auto _ : state) app.Frame();
  double cpu = ProcessCpuSeconds() - cpu0;
  state.counters["cpu_ms_per_frame"] = benchmark::Counter(cpu * 1000.0 / static_cast<double>(state.iterations()));
  state.counters["peak_MB"] = benchmark::Counter(PeakMegabytes());
}
BENCHMARK(BM_EmptyFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_StageFrameHeadless(benchmark::State& state) {
  engine::App app(Config(true));
  if (!app.Init()) {
    state.SkipWithError("headless app did not start");
    return;
  }
  RunFrames(state, app, state.range(0) != 0, state.range(1) != 0);
}
BENCHMARK(BM_StageFrameHeadless)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->ArgNames({"busy", "ridge_cache"})
    ->ArgsProduct({{0, 1}, {1}});

}  // namespace
}  // namespace alpenglow::presentation

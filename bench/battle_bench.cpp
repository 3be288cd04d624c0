// The real game's battle in a 1920x1080 window (run under Xvfb): the game is played by script
// from a fresh save to the first battle, then N frames of it are measured. Counters: the main
// thread's CPU milliseconds per frame (mean and 95th percentile: update and draw, interface
// included), the whole process's CPU per frame (with the software GL rasteriser's threads) and
// the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/app.h"
#include "engine/world.h"
#include "presentation/stage.h"

namespace alpenglow {
namespace {

double CpuSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// What a player does from the first start to the first battle.
constexpr const char* kToBattle =
    "scene LanguageSelect\nelement LangEn\nwait 0.5\ntap LangEn\nelement Ok\nwait 1\ntap Ok\n"
    "scene Title 20\nelement Title_Start 10\nwait 2.5\ntap Title_Start\nscene GameMain 20\n";

void BM_BattleFrameWindow(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("alpenglow-battle-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "data");
  std::ofstream(dir / "to_battle.script") << kToBattle;

  GameOptions options;
  options.data_dir = (dir / "data").string();
  options.script_file = (dir / "to_battle.script").string();
  options.window_width = 1920;
  options.window_height = 1080;
  options.fast = true;
  options.lang = "en";
  Game game(options);
  std::string error;
  if (!game.Start(error)) {
    state.SkipWithError(("the game did not start (run under xvfb-run): " + error).c_str());
    fs::remove_all(dir);
    return;
  }
  // To the battle, then four seconds into it (the round's introduction has played).
  int frames = 0;
  while (!game.app().world().scenes().IsLoaded("GameMain") && frames < 3000 && game.Frame()) ++frames;
  for (int i = 0; i < 240 && game.Frame(); ++i) {
  }
  if (!game.app().world().scenes().IsLoaded("GameMain")) {
    state.SkipWithError("the script did not reach the battle");
    fs::remove_all(dir);
    return;
  }
  std::vector<double> main_ms;
  main_ms.reserve(static_cast<size_t>(state.max_iterations));
  const double process0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    const double t0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    game.Frame();
    main_ms.push_back((CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0) * 1000.0);
  }
  const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
  const auto n = static_cast<double>(main_ms.size());
  double sum = 0.0;
  for (double v : main_ms) sum += v;
  std::sort(main_ms.begin(), main_ms.end());
  state.counters["main_ms_mean"] = benchmark::Counter(sum / n);
  state.counters["main_ms_p95"] = benchmark::Counter(main_ms[main_ms.size() * 95 / 100]);
  state.counters["process_ms_per_frame"] = benchmark::Counter(process * 1000.0 / n);
  state.counters["peak_MB"] = benchmark::Counter(PeakMegabytes());
  if (const presentation::Stage* stage = presentation::Stage::Inst()) {
    long long tris = 0;
    for (long long t : stage->draw_stats().triangles) tris += t;
    state.counters["stage_triangles"] = benchmark::Counter(static_cast<double>(tris));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_BattleFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace alpenglow

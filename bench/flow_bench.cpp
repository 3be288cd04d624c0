// Whole climbs through the game's own drivers (deal, battle, camp, result screen), as the
// simulator plays them: the greedy bot over the shipped mountains of the main climber, and both
// bots on A05 at challenge 0. Reports climbs per second on one thread (items_per_second) and the
// frames a climb takes. Goals on A05: random 15,000 and greedy 5,000 climbs per second per thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/log.h"
#include "data/data_asset.h"
#include "data/db.h"
#include "flow/flow_presentation.h"
#include "sim/sim_bot.h"
#include "sim/sim_climb.h"
#include "sim/sim_world.h"

namespace {

using namespace alpenglow;

bool LoadShippedData(std::vector<std::string>& mountains) {
  static bool loaded = false;
  static std::vector<std::string> labels;
  if (!loaded) {
    Log::SetConsoleLevel(LogLevel::Error);
    MasterBuildResult data = LoadDataAsset(std::string(ALPENGLOW_BENCH_BINARY_DIR) + "/data/master.bin");
    if (!data.ok()) return false;
    DB::Install(data.data);
    for (const MstMountainEntity& m : DB::Data()->Mountain) {
      if (!m.Label.empty() && m.Label[0] == 'A') labels.push_back(m.Label);
    }
    loaded = true;
  }
  mountains = labels;
  return !mountains.empty();
}

void Climbs(benchmark::State& state, bool skipIdle, const char* botName = "greedy", const char* only = nullptr) {
  std::vector<std::string> mountains;
  if (!LoadShippedData(mountains)) {
    state.SkipWithError("the data asset could not be loaded");
    return;
  }
  if (only != nullptr) mountains = {only};
  static SilentPresentation silent;
  const PresentationToken quiet = FlowPresentation::Install(silent.Set());
  const std::string folder = (std::filesystem::temp_directory_path() / "alpenglow-bench-flow").string();
  std::filesystem::create_directories(folder);
  std::unique_ptr<SimBot> bot = MakeSimBot(botName);
  SimClimbOptions o;
  o.dataFolder = folder;
  o.skipIdle = skipIdle;
  // One world for every climb, as the simulator plays them.
  SimWorld world(folder);
  uint64_t i = 0;
  long long frames = 0;
  long long cleared = 0;
  for (auto _ : state) {
    o.mountain = mountains[i % mountains.size()];
    o.seed = 1000 + i;
    const SimClimbResult r = RunSimClimb(o, *bot, &world);
    frames += r.frames;
    cleared += r.cleared ? 1 : 0;
    benchmark::DoNotOptimize(r.score);
    ++i;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["frames_per_climb"] = static_cast<double>(frames) / static_cast<double>(std::max<uint64_t>(i, 1));
  state.counters["clear_rate"] = static_cast<double>(cleared) / static_cast<double>(std::max<uint64_t>(i, 1));
}

void BM_ClimbsGreedy(benchmark::State& state) { Climbs(state, true); }
void BM_ClimbsGreedyEveryFrame(benchmark::State& state) { Climbs(state, false); }
void BM_ClimbsA05Random(benchmark::State& state) { Climbs(state, true, "random", "A05"); }
void BM_ClimbsA05Greedy(benchmark::State& state) { Climbs(state, true, "greedy", "A05"); }

BENCHMARK(BM_ClimbsGreedy)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_ClimbsGreedyEveryFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_ClimbsA05Random)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_ClimbsA05Greedy)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

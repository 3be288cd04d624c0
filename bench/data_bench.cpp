// How long the game takes to load its data asset, and how long the checker takes on the tables.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "data/data_asset.h"
#include "data/db.h"
#include "data/master_files.h"

namespace {

using namespace alpenglow;

std::string AssetBytes() {
  std::ifstream in(ALPENGLOW_BENCH_BINARY_DIR "/data/master.bin", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The whole load the game does at start-up: read the file, verify, build and check.
void BM_LoadDataAsset(benchmark::State& state) {
  for (auto _ : state) {
    MasterBuildResult r = LoadDataAsset(ALPENGLOW_BENCH_BINARY_DIR "/data/master.bin");
    if (!r.ok()) state.SkipWithError("the data asset did not load");
    benchmark::DoNotOptimize(r.data);
  }
  state.counters["asset_bytes"] = static_cast<double>(AssetBytes().size());
}
BENCHMARK(BM_LoadDataAsset)->Unit(benchmark::kMillisecond);

void BM_CheckTables(benchmark::State& state) {
  for (auto _ : state) {
    MasterBuildResult r = ImportMasterDir(ALPENGLOW_BENCH_SOURCE_DIR "/assets/master");
    benchmark::DoNotOptimize(r.data);
  }
}
BENCHMARK(BM_CheckTables)->Unit(benchmark::kMillisecond);

void BM_TextLookup(benchmark::State& state) {
  DB::Install(LoadDataAsset(ALPENGLOW_BENCH_BINARY_DIR "/data/master.bin").data);
  for (auto _ : state) benchmark::DoNotOptimize(DB::Text("WatchChallenge"));
}
BENCHMARK(BM_TextLookup);

}  // namespace

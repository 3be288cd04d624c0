// alpenglow: the game. Until the window arrives it starts headless, loads the data asset and says so.
#include <cstdio>
#include <string>

#include "core/log.h"
#include "data/data_asset.h"
#include "data/db.h"

#ifndef ALPENGLOW_DEFAULT_ASSET
#define ALPENGLOW_DEFAULT_ASSET "data/master.bin"
#endif

int main(int argc, char** argv) {
  using namespace alpenglow;
  std::string asset = ALPENGLOW_DEFAULT_ASSET;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--asset") asset = argv[i + 1];
  }
  MasterBuildResult data = LoadDataAsset(asset);
  if (!data.ok()) {
    for (const auto& e : data.errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    std::fprintf(stderr, "alpenglow: the game data could not be loaded; reinstall or rebuild the game.\n");
    return 1;
  }
  DB::Install(data.data);
  std::printf("Alpenglow (headless): the window is not built yet. Data loaded: %zu texts.\n",
              DB::Data()->Text.size());
  return 0;
}

// alpenglow-sim: plays whole climbs headless through the game's own drivers, a bot answering
// every choice, and prints a line per climb and a summary per mountain. The timing of the run
// goes to standard error, so standard output depends only on the options.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/log.h"
#include "data/data_asset.h"
#include "data/db.h"
#include "data/save_enums.h"
#include "flow/flow_presentation.h"
#include "sim/sim_bot.h"
#include "sim/sim_climb.h"
#include "progress/save_system.h"
#include "sim/sim_jobs.h"
#include "sim_options.h"
#include "sim/sim_report.h"

#ifndef ALPENGLOW_DEFAULT_ASSET
#define ALPENGLOW_DEFAULT_ASSET "data/master.bin"
#endif

namespace {

using namespace alpenglow;
using namespace alpenglow::sim;

int Fail(const std::string& problem) {
  std::cerr << "alpenglow-sim: " << problem << "\n";
  return 2;
}

uint64_t SplitMix64(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// A folder of our own for the run state's save store; nothing is written into it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "alpenglow-sim-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  const std::string problem = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), o);
  if (o.help) {
    std::cout << kUsage;
    return 0;
  }
  if (!problem.empty()) {
    std::cerr << "alpenglow-sim: " << problem << "\n" << kUsage;
    return 2;
  }
  Log::SetConsoleLevel(LogLevel::Error);

  const std::string asset = o.dataFile.empty() ? ALPENGLOW_DEFAULT_ASSET : o.dataFile;
  MasterBuildResult data = LoadDataAsset(asset);
  if (!data.ok()) {
    std::string why = "the game data \"" + asset + "\" could not be loaded:";
    for (const DataError& e : data.errors) why += "\n  " + e.ToString();
    return Fail(why);
  }
  DB::Install(data.data);

  std::vector<std::string> mountains;
  if (o.mountain == "all") {
    const char prefix = o.climber == PlayerTypes::Friend ? 'B' : 'A';
    for (const MstMountainEntity& m : DB::Data()->Mountain) {
      if (!m.Label.empty() && m.Label[0] == prefix) mountains.push_back(m.Label);
    }
    if (mountains.empty()) return Fail("the game data has no mountain for this climber");
  } else {
    if (DB::Mountain(o.mountain) == nullptr) return Fail("no mountain \"" + o.mountain + "\" in the game data");
    mountains.push_back(o.mountain);
  }

  std::optional<SaveData> save;
  if (!o.saveFile.empty()) {
    SaveDecodeResult decoded = SaveSystem::ReadFile(o.saveFile);
    if (!decoded) return Fail("cannot use the save \"" + o.saveFile + "\": " + decoded.reason + " (" + decoded.detail + ")");
    save = *decoded.data;
  }
  TempFolder folder;
  if (folder.path().empty()) return Fail("cannot make a temporary folder for the run state");
  if (!MakeSimBot(o.bot)) return Fail("unknown bot " + o.bot);

  // Nothing to see or hear.
  static SilentPresentation silent;
  FlowPresentation::Install(silent.Set());

  const int total = static_cast<int>(mountains.size()) * o.climbs;
  auto climb = [&](int index) {
    SimClimbOptions c;
    c.mountain = mountains[static_cast<size_t>(index / o.climbs)];
    c.climber = o.climber;
    c.challenge = o.challenge;
    c.seed = SplitMix64(o.seed ^ SplitMix64(static_cast<uint64_t>(index)));
    c.frameBudget = o.frameBudget;
    c.save = save;
    c.dataFolder = folder.path();
    c.skipIdle = o.skipIdle;
    std::unique_ptr<SimBot> bot = MakeSimBot(o.bot);
    SimClimbRecord r;
    r.index = index;
    r.challenge = o.challenge;
    r.result = RunSimClimb(c, *bot);
    return EncodeClimbRecord(r);
  };

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> lines;
  std::vector<std::string> problems;
  if (o.jobs <= 1) {
    for (int i = 0; i < total; ++i) lines.push_back(climb(i));
  } else {
    SimJobsOutcome j = RunSimJobs(total, o.jobs, climb);
    lines = std::move(j.lines);
    problems = std::move(j.problems);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::vector<SimClimbRecord> records(static_cast<size_t>(total));
  bool bad = !problems.empty();
  long long frames = 0;
  for (int i = 0; i < total; ++i) {
    SimClimbRecord& r = records[static_cast<size_t>(i)];
    if (!DecodeClimbRecord(lines[static_cast<size_t>(i)], r)) {
      r = SimClimbRecord{};
      r.index = i;
      r.challenge = o.challenge;
      r.crashed = true;
      r.result.mountain = mountains[static_cast<size_t>(i / o.climbs)];
      r.result.climber = o.climber;
    }
    if (r.crashed || r.result.stuck) bad = true;
    frames += r.result.frames;
    std::cout << SimClimbLine(r, o.json) << "\n";
  }
  for (size_t m = 0; m < mountains.size(); ++m) {
    std::vector<const SimClimbRecord*> of;
    for (int k = 0; k < o.climbs; ++k) of.push_back(&records[m * static_cast<size_t>(o.climbs) + static_cast<size_t>(k)]);
    std::cout << SimSummaryLine(mountains[m], of, o.json) << "\n";
    if (o.cardStats) std::cout << SimCardStatsLine(mountains[m], of, o.json) << "\n";
  }
  std::cout.flush();
  for (const std::string& p : problems) std::cerr << "alpenglow-sim: " << p << "\n";
  std::fprintf(stderr, "alpenglow-sim: %d climbs in %.3f s (%.0f climbs/s over %d job%s, %.0f frames per climb)\n",
               total, seconds, seconds > 0 ? total / seconds : 0.0, o.jobs, o.jobs == 1 ? "" : "s",
               total > 0 ? static_cast<double>(frames) / total : 0.0);
  return bad ? 1 : 0;
}

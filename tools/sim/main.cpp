// alpenglow-sim: plays whole climbs headless through the game's own drivers, a bot answering
// every choice, and prints a line per climb and a summary per mountain. The timing of the run
// goes to standard error, so standard output depends only on the options.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/seed_mix.h"
#include "data/data_asset.h"
#include "data/db.h"
#include "data/save_enums.h"
#include "flow/flow_presentation.h"
#include "sim/sim_bot.h"
#include "engine/version.h"
#include "progress/climb_replay.h"
#include "progress/replay/climb_recorder.h"
#include "sim/replay_player.h"
#include "sim/sim_campaign.h"
#include "sim/sim_climb.h"
#include "progress/save_system.h"
#include "sim/sim_jobs.h"
#include "sim_options.h"
#include "sim/sim_report.h"
#include "sim/sim_shard.h"
#include "sim/sim_world.h"

#ifndef ALPENGLOW_DEFAULT_ASSET
// A relative path, so without a definition from the build the default asset is looked up from the
// folder the program is started in.
#define ALPENGLOW_DEFAULT_ASSET "data/master.bin"
#endif

namespace {

using namespace alpenglow;
using namespace alpenglow::sim;

// A replay that stopped matching the game (stuck at a choice, or out of choices too early).
constexpr int kReplayStopped = 4;

// Returns the status for bad input, so a caller reports and leaves in one step with `return
// Fail(...)`.
int Fail(const std::string& problem) {
  std::cerr << "alpenglow-sim: " << problem << "\n";
  return 2;
}

// A folder of our own for the run state's save store; nothing is written into it.
class TempFolder {
 public:
  // mkdtemp overwrites the six X characters in place, hence the writable `pattern.data()`. When it
  // fails `path_` stays empty, and that is the only sign of it: test `path().empty()` before use.
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "alpenglow-sim-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  // The error_code form of remove_all reports a failed removal without throwing, which a
  // destructor must not do.
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Processor time of this process and its ended children: on a busy machine the wall clock
// says little about the simulator itself.
double CpuSeconds() {
  // Adds user and system time, with microseconds scaled to seconds. RUSAGE_CHILDREN covers only
  // children that have ended and been waited for, so a reading taken while jobs still run would
  // miss their work.
  double total = 0.0;
  for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage u{};
    if (getrusage(who, &u) != 0) continue;
    total += static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
             static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
  }
  return total;
}

bool ReadWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

// Names the bytes of a file in a shard's run line, so shards of other tables or saves do not mix.
std::string Fingerprint(const std::string& bytes) {
  // Each byte is mixed in by xor and then multiplied, so the order of the bytes counts as well as
  // their values. The arithmetic is unsigned and wraps at 64 bits. Reading through `unsigned char`
  // keeps bytes from 0x80 up from being sign-extended into the high bits.
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  // Sixteen hex digits, zero-padded, and the closing null.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// Decodes every file before anything is printed, so one bad file ends the merge with no partial
// output. `shards[i]` belongs to `files[i]`; the two lists go to MergeSimShards side by side. The
// mountains, climb count and output format come from the merged plan, not from this command line.
int Merge(const std::vector<std::string>& files) {
  std::vector<SimShardFile> shards(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    std::string text;
    if (!ReadWhole(files[i], text)) return Fail(files[i] + ": cannot be read");
    const std::string why = DecodeSimShardFile(text, shards[i]);
    if (!why.empty()) return Fail(files[i] + ": " + why);
  }
  SimRunPlan plan;
  std::vector<SimClimbRecord> records;
  const std::string why = MergeSimShards(shards, files, plan, records);
  if (!why.empty()) return Fail(why);
  std::cout << SimRunOutput(records, plan.mountains, plan.climbs, plan.json, plan.cardStats);
  std::cout.flush();
  std::fprintf(stderr, "alpenglow-sim: merged %zu shards, %zu climbs\n", shards.size(), records.size());
  return SimRunWentWrong(records) ? 1 : 0;
}

// Reads --save, when given, into `save`; "" or the problem.
std::string ReadSave(const Options& o, std::optional<SaveData>& save) {
  // No --save is not a problem: `save` stays empty and the campaign starts without one.
  if (o.saveFile.empty()) return "";
  SaveDecodeResult decoded = SaveSystem::ReadFile(o.saveFile);
  if (!decoded) return "cannot use the save \"" + o.saveFile + "\": " + decoded.reason + " (" + decoded.detail + ")";
  save = *decoded.data;
  return "";
}

// Plays one campaign with a single bot throughout and prints a line per climb. Returns 2 when
// something needed cannot be read, made or written, 1 when the campaign got stuck, else 0.
int RunCampaign(const Options& o) {
  SimCampaignOptions c;
  c.climbs = o.campaign;
  c.climber = o.climber;
  c.seed = o.seed;
  c.frameBudget = o.frameBudget;
  const std::string problem = ReadSave(o, c.save);
  if (!problem.empty()) return Fail(problem);
  // The map writes its save once a visit; it goes to a folder of our own.
  TempFolder folder;
  if (folder.path().empty()) return Fail("cannot make a temporary folder for the campaign's save");
  c.dataFolder = folder.path();
  std::unique_ptr<SimBot> bot = MakeSimBot(o.bot);
  if (!bot) return Fail("unknown bot " + o.bot);
  static SilentPresentation silent;
  // The token is named so that it lives until the function returns, and `silent` is static so that
  // it outlives the token.
  const PresentationToken quiet = FlowPresentation::Install(silent.Set());
  const auto start = std::chrono::steady_clock::now();
  const SimCampaignResult r = RunSimCampaign(c, *bot);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const SimCampaignClimb& climb : r.climbs) std::cout << SimCampaignLine(climb, o.json) << "\n";
  std::cout.flush();
  std::fprintf(stderr, "alpenglow-sim: a campaign of %zu climbs in %.3f s\n", r.climbs.size(), seconds);
  // Done before `r.stuck` is looked at, so a stuck campaign still writes its save. A failed write
  // returns 2 even if the campaign was stuck.
  if (!o.writeSave.empty()) {
    const auto slash = o.writeSave.find_last_of('/');
    SaveSystem store(slash == std::string::npos ? "." : o.writeSave.substr(0, slash));
    const SaveWriteResult written = store.WriteFile(o.writeSave, r.save);
    if (!written) return Fail("cannot write the save \"" + o.writeSave + "\": " + written.detail);
  }
  return r.stuck ? 1 : 0;
}

// Plays a recorded climb again through RunSimClimb and compares the two endings. Returns 0 when
// they agree, 1 when they differ, kReplayStopped when the choices no longer fit the game, and 2
// when the replay cannot be played at all.
int RunReplay(const Options& o) {
  ReplayReadResult read = ReadReplayFile(o.replayFile);
  if (!read) return Fail("cannot play the replay: " + read.error);
  const Replay& r = *read.replay;
  if (const std::string problem = ReplayStartProblem(r); !problem.empty()) return Fail("cannot play the replay: " + problem);
  const ClimbRecorder& rec = ClimbRecorder::Inst();
  // Another version or other data only earns a warning, since the replay may still end the same.
  // The recorder's identity must already be set, which main does before coming here.
  const std::string mismatch = ReplayMismatch(r, rec.version(), rec.data_digest());
  if (!mismatch.empty()) std::cerr << "alpenglow-sim: the replay was " << mismatch << ": it may play differently\n";
  TempFolder folder;
  if (folder.path().empty()) return Fail("cannot make a temporary folder for the run state");
  static SilentPresentation silent;
  const PresentationToken quiet = FlowPresentation::Install(silent.Set());
  // The replay fills the options first; the frame budget and folder of this run are then laid over
  // them, so these lines must stay in this order.
  SimClimbOptions c = SimClimbOptionsOf(r);
  c.frameBudget = o.frameBudget;
  c.dataFolder = folder.path();
  ReplayPlayer player(r);
  // Only a pointer is handed over, so `player` must outlive the RunSimClimb call. It is also asked
  // afterwards where it stopped and how much it played.
  c.replay = &player;
  // RunSimClimb takes a bot by reference, so one has to exist even for a replay.
  std::unique_ptr<SimBot> unused = MakeSimBot("greedy");
  const SimClimbResult res = RunSimClimb(c, *unused);
  // Tested before the endings are compared: a climb that left its recording has no ending worth
  // comparing.
  if (player.stopped()) {
    // The replay no longer matches the game: where, and what it had recorded.
    std::cout << "replay " << r.mountain << " seed " << r.seed << ": " << DescribeReplayStop(player.stop())
              << "; recorded " << ReplayEndText(r.end) << "\n";
    return kReplayStopped;
  }
  // The first flag that is set wins, in the order stuck, cleared, gave up; a climb with none of
  // them counts as lost.
  const ReplayEndKind kind = res.stuck     ? ReplayEndKind::Stuck
                             : res.cleared ? ReplayEndKind::Cleared
                             : res.gaveUp  ? ReplayEndKind::GaveUp
                                           : ReplayEndKind::Lost;
  const ReplayEnd played{kind, res.round, res.height, res.score, ""};
  bool same = false;
  // DescribeReplayEnd also sets `same`, which is why the status can only be chosen after this
  // statement.
  std::cout << "replay " << r.mountain << " seed " << r.seed << ": " << DescribeReplayEnd(played, r, player.played(), same)
            << "\n";
  return same ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  const std::string problem = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), o);
  // Help comes before the problem: `--help --bogus` prints the usage and returns 0, since `o.help`
  // was set before the walk failed. With `--bogus --help` the walk ends at the first word, and the
  // status is 2.
  if (o.help) {
    std::cout << kUsage;
    return 0;
  }
  if (!problem.empty()) {
    std::cerr << "alpenglow-sim: " << problem << "\n" << kUsage;
    return 2;
  }
  Log::SetConsoleLevel(LogLevel::Error);
  // Merging needs only the shard files, so it leaves before the game data is loaded.
  if (o.merge) return Merge(o.mergeFiles);

  const std::string asset = o.dataFile.empty() ? ALPENGLOW_DEFAULT_ASSET : o.dataFile;
  // These bytes are both loaded as the tables and fingerprinted for the run line below, so the
  // fingerprint describes exactly the data that is played.
  std::string assetBytes;
  if (!ReadWhole(asset, assetBytes)) return Fail("the game data \"" + asset + "\" cannot be read");
  MasterBuildResult data = LoadDataAssetBytes(assetBytes, asset);
  if (!data.ok()) {
    std::string why = "the game data \"" + asset + "\" could not be loaded:";
    for (const DataError& e : data.errors) why += "\n  " + e.ToString();
    return Fail(why);
  }
  // Has to come before the campaign, the replay and the mountain lookups below, which work on the
  // installed tables.
  DB::Install(data.data);

  // RunReplay compares this version and digest with those in the replay, so they are set before it
  // is called.
  ClimbRecorder::Inst().SetIdentity(std::string(engine::AppVersion()), FileDigest(asset));
  if (o.campaign > 0) return RunCampaign(o);
  if (!o.replayFile.empty()) return RunReplay(o);

  std::vector<std::string> mountains;
  if (o.mountain == "all") {
    // Labels beginning with 'B' are taken for Friend and those beginning with 'A' for any other
    // climber. They keep the order of the table, and the climb numbers below build on that order.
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
  // The decoded record starts every climb, while the raw bytes only feed the fingerprint in the
  // run line.
  std::string saveBytes;
  if (!o.saveFile.empty()) {
    SaveDecodeResult decoded = SaveSystem::ReadFile(o.saveFile);
    if (!decoded) return Fail("cannot use the save \"" + o.saveFile + "\": " + decoded.reason + " (" + decoded.detail + ")");
    save = *decoded.data;
    ReadWhole(o.saveFile, saveBytes);
  }
  TempFolder folder;
  if (folder.path().empty()) return Fail("cannot make a temporary folder for the run state");
  // This bot is thrown away; making it tests the name here, once, because the climb function below
  // uses its bot without a null check.
  if (!MakeSimBot(o.bot)) return Fail("unknown bot " + o.bot);

  // Nothing to see or hear.
  static SilentPresentation silent;
  const PresentationToken quiet = FlowPresentation::Install(silent.Set());

  SimRunPlan plan;
  plan.mountains = mountains;
  plan.climbs = o.climbs;
  plan.climber = o.climber;
  plan.challenge = o.challenge;
  plan.json = o.json;
  plan.cardStats = o.cardStats;
  // Everything that decides what is played; --jobs and --shard do not.
  plan.run = "mountain=" + o.mountain + " climber=" + std::to_string(static_cast<int>(o.climber)) +
             " challenge=" + std::to_string(o.challenge) + " climbs=" + std::to_string(o.climbs) +
             " seed=" + std::to_string(o.seed) + " bot=" + o.bot + " frame-budget=" + std::to_string(o.frameBudget) +
             " data=" + Fingerprint(assetBytes) + " save=" + (o.saveFile.empty() ? "-" : Fingerprint(saveBytes));

  // The climbs this process plays: the whole run, or its shard's slice.
  std::vector<int> indices;
  // `i` numbers the climbs of the whole run, one mountain after another in blocks of `o.climbs`.
  // With --shard 2/4 this process keeps 1, 5, 9 and so on.
  for (int i = 0; i < plan.Total(); ++i) {
    if (o.shard.Holds(i)) indices.push_back(i);
  }
  const int count = static_cast<int>(indices.size());
  // One world for every climb of this process (each job process makes its own).
  std::unique_ptr<SimWorld> world;
  // Plays one climb and returns it as an encoded line. `slot` counts the climbs of this process,
  // `index` those of the whole run: for shard 2/4, slot 2 is index 9. Played here or in a child
  // process, a climb comes back in the same text form and takes the same path through the decoder
  // below.
  auto climb = [&](int slot) {
    const int index = indices[static_cast<size_t>(slot)];
    SimClimbOptions c;
    // With 100 climbs per mountain, index 250 gives 250 / 100 = 2, the third mountain.
    c.mountain = mountains[static_cast<size_t>(index / o.climbs)];
    c.climber = o.climber;
    c.challenge = o.challenge;
    // Made from `index`, not from `slot`, so a climb gets the same seed in any shard and under any
    // number of jobs. The inner mix spreads neighbouring indices apart before they meet the run's
    // seed.
    c.seed = SplitMix64(o.seed ^ SplitMix64(static_cast<uint64_t>(index)));
    c.frameBudget = o.frameBudget;
    c.save = save;
    c.dataFolder = folder.path();
    c.skipIdle = o.skipIdle;
    c.stuckReplayFolder = o.replayDir;
    // A fresh bot for every climb, so nothing one bot has gathered carries over into the next
    // climb.
    std::unique_ptr<SimBot> bot = MakeSimBot(o.bot);
    SimClimbRecord r;
    r.index = index;
    r.challenge = o.challenge;
    // Made at the first climb rather than up front, so a process that only hands climbs to jobs
    // builds no world itself.
    if (!world) world = std::make_unique<SimWorld>(folder.path());
    r.result = RunSimClimb(c, *bot, world.get());
    if (!r.result.replayFile.empty()) {
      std::cerr << "alpenglow-sim: climb " << index << " of " << c.mountain << " got stuck; its replay: " << r.result.replayFile
                << "\n";
    }
    return EncodeClimbRecord(r);
  };

  // Both clocks start after loading and setup, so the rates below cover the climbs alone.
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  std::vector<std::string> lines;
  std::vector<std::string> problems;
  if (o.jobs <= 1) {
    for (int i = 0; i < count; ++i) lines.push_back(climb(i));
  } else {
    SimJobsOutcome j = RunSimJobs(count, o.jobs, climb);
    lines = std::move(j.lines);
    problems = std::move(j.problems);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = CpuSeconds() - cpuStart;

  std::vector<SimClimbRecord> records(static_cast<size_t>(count));
  long long frames = 0;
  for (int i = 0; i < count; ++i) {
    SimClimbRecord& r = records[static_cast<size_t>(i)];
    const int index = indices[static_cast<size_t>(i)];
    // A line that does not decode, or that names another climb, becomes a crashed record. Starting
    // again from an empty record drops fields a failed decode may have filled, and mountain,
    // climber and challenge are put back so that the output can still place the climb. `lines`
    // must hold an entry for each slot, even one that yielded nothing.
    if (!DecodeClimbRecord(lines[static_cast<size_t>(i)], r) || r.index != index) {
      r = SimClimbRecord{};
      r.index = index;
      r.challenge = o.challenge;
      r.crashed = true;
      r.result.mountain = mountains[static_cast<size_t>(index / o.climbs)];
      r.result.climber = o.climber;
    }
    frames += r.result.frames;
  }
  // A shard writes its records and plan only; lines and summaries need the whole run and come from
  // `merge`.
  if (o.sharded) {
    SimShardFile shard;
    shard.plan = plan;
    shard.shard = o.shard;
    shard.records = records;
    std::cout << EncodeSimShardFile(shard);
  } else {
    std::cout << SimRunOutput(records, mountains, o.climbs, o.json, o.cardStats);
  }
  std::cout.flush();
  for (const std::string& p : problems) std::cerr << "alpenglow-sim: " << p << "\n";
  // A shard can hold no climbs at all, as 4/4 of a run of three does, so each division is guarded
  // against zero. The temporary string behind `c_str()` lives until the end of this statement,
  // long enough for the call.
  std::fprintf(stderr,
               "alpenglow-sim: %d climbs in %.3f s (%.0f climbs/s over %d job%s, %.0f frames per climb, "
               "%.0f climbs per processor second)%s\n",
               count, seconds, seconds > 0 ? count / seconds : 0.0, o.jobs, o.jobs == 1 ? "" : "s",
               count > 0 ? static_cast<double>(frames) / count : 0.0, cpu > 0 ? count / cpu : 0.0,
               o.sharded ? (" shard " + std::to_string(o.shard.k) + "/" + std::to_string(o.shard.n)).c_str() : "");
  return (!problems.empty() || SimRunWentWrong(records)) ? 1 : 0;
}

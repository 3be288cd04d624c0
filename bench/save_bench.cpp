// Save file speed: a typical record written and read back. Goal: a full round trip under 2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "core/log.h"
#include "data/save_enums.h"
#include "progress/save_json.h"
#include "progress/save_system.h"

namespace {

using namespace alpenglow;

// A player a few evenings in: some mountains cleared, ~50 cards unlocked, card statistics.
SaveData TypicalRecord() {
  SaveData s;
  s.LanguageSelected = true;
  s.SetLastPlayMountain("A05");
  const char* mountains[] = {"A00", "A01", "A02", "A03", "A04"};
  int score = 800;
  for (const char* m : mountains) {
    s.SetCleardMountain(m, true);
    // The score rises before it is stored: A00 gets 937 and A04 gets 1485.
    s.SetMountainScore(m, score += 137);
    for (int t = 0; t < 3; ++t) s.AddMountainTryCount(m);
    SaveMap<Card::Type, int32_t> use;
    SaveMap<Card::Type, int32_t> attack;
    for (int c = 1; c <= 18; ++c) {
      // Counts cycle through 1 to 7: card 6 gives 7 and card 7 gives 1.
      use.Set(static_cast<Card::Type>(c), c % 7 + 1);
      attack.Set(static_cast<Card::Type>(c), c * 13);
    }
    s.SetMountainUseCard(m, use);
    s.SetMountainAttackCard(m, attack);
  }
  s.SetOpenedGroup("1", true);
  for (int c = 1; c <= 50; ++c) {
    s.EnableCard(static_cast<Card::Type>(c));
    s.AddCard(static_cast<Card::Type>(c));
  }
  for (int g = 1; g <= 30; ++g) {
    s.EnableGear(static_cast<Gear::Type>(g));
    s.AddGear(static_cast<Gear::Type>(g));
  }
  for (int a = 3; a < 15; ++a) s.FoundAttack(static_cast<EnemyAttack::Type>(a));
  for (int t = 0; t < 10; ++t) s.ReadTalk("talk_" + std::to_string(t));
  s.PlayedBgm("bgm_title");
  s.player_levels[SaveData::PlayerTypes::Player] = {12, 5400};
  s.SetFlag(SaveData::Flags::FirstPlayed);
  s.SetFlag(SaveData::Flags::TutorialAttack);
  return s;
}

// Owns a directory of its own for one benchmark and deletes it with its contents at the end of the
// scope. The path is empty when the directory could not be made.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "alpenglow-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so it needs a writable
    // buffer, and pattern holds the real path afterwards.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    // With an error code, remove_all reports failure without throwing file system errors out of
    // the destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What the game pays: Save (with backup and flushes) then Load from disk.
void BM_SaveFileRoundTrip(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  TempDir dir;
  // Declared after dir, so the store is destroyed before its directory is removed.
  SaveSystem store(dir.path());
  const SaveData record = TypicalRecord();
  SaveData loaded;
  for (auto _ : state) {
    if (!store.Save(record)) state.SkipWithError("save failed");
    if (store.Load(loaded).status != SaveLoadResult::Status::Loaded) state.SkipWithError("load failed");
    // Using a loaded field keeps the compiler from treating the result as unused.
    benchmark::DoNotOptimize(loaded.BgmType);
  }
  std::vector<uint8_t> bytes;
  std::string error;
  // Encoded once more after the loop, only to report the size, so it adds nothing to the measured
  // time.
  store.EncodeRecord(record, bytes, error);
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveFileRoundTrip)->Unit(benchmark::kMicrosecond);

// The same without the file system: JSON, AES and Base64 both ways.
void BM_EncodeDecodeInMemory(benchmark::State& state) {
  TempDir dir;
  // EncodeRecord needs an instance, hence the directory, although the loop calls neither Save nor
  // Load; DecodeBytes is static and works on the bytes alone.
  SaveSystem store(dir.path());
  const SaveData record = TypicalRecord();
  std::vector<uint8_t> bytes;
  std::string error;
  for (auto _ : state) {
    store.EncodeRecord(record, bytes, error);
    SaveDecodeResult r = SaveSystem::DecodeBytes(bytes);
    benchmark::DoNotOptimize(r.data);
  }
}
BENCHMARK(BM_EncodeDecodeInMemory)->Unit(benchmark::kMicrosecond);

// Converts the record to JSON text and back with no store involved. Set against
// BM_EncodeDecodeInMemory, which handles the same record, it shows how much of that time goes to
// the steps around the JSON.
void BM_JsonWriteRead(benchmark::State& state) {
  const SaveData record = TypicalRecord();
  for (auto _ : state) {
    SaveJsonReadResult r = SaveDataFromJsonText(SaveDataToJsonText(record));
    benchmark::DoNotOptimize(r.data);
  }
}
BENCHMARK(BM_JsonWriteRead)->Unit(benchmark::kMicrosecond);

}  // namespace

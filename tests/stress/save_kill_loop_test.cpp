// Saving must survive the game dying at any instant. A child process saves in a loop and is
// killed with SIGKILL at a random moment; after every kill the files left behind are checked:
// "save.bytes" loads (or, failing that, its backup), holds the whole record, and no save the
// child had finished is lost. The child reports each finished save through a pipe.
//
// ALPENGLOW_STRESS_KILLS=N sets the number of kills (default 200).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/log.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "progress/save_system.h"
#include "sample_cards.h"
#include "temp_folder.h"

namespace alpenglow {
namespace {

constexpr const char* kCounter = "STRESS";  // the try count of this mountain counts the saves

int KillCount() {
  const char* text = std::getenv("ALPENGLOW_STRESS_KILLS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 200;
}

// A record of some size, as after a few evenings of play, so a save takes a while to write.
SaveData PlayedRecord() {
  SaveData s;
  s.LanguageSelected = true;
  s.SetLastPlayMountain("A07");
  for (int m = 0; m < 40; ++m) {
    const std::string label = "A" + std::to_string(m);
    s.SetCleardMountain(label, true);
    s.SetMountainScore(label, 100 * m + 7);
    s.AddMountainTryCount(label);
    s.SetMountainUseCard(label, SaveMap<Card::Type, int32_t>{{sample_card::Walk, m}, {sample_card::Run, 2 * m}});
    s.ReadTalk("talk_" + label);
  }
  for (int c = 1; c <= 60; ++c) s.EnableCard(static_cast<Card::Type>(c));
  s.EnableGear(Gear::Type::Bell);
  s.FoundAttack(EnemyAttack::Type::Wind);
  s.PlayedBgm("bgm_title");
  s.BgmType = 2;
  s.SetFlag(SaveData::Flags::FirstPlayed);
  return s;
}

SaveData Expected(const SaveData& base, int32_t counter) {
  SaveData e = base;
  if (counter > 0) e.mountain_try_count.Set(kCounter, counter);
  return e;
}

std::string Differences(const SaveData& a, const SaveData& b) {
  std::string out;
  for (const auto& name : a.StoredFieldDifferences(b)) out += " " + name;
  return out;
}

// The child: load what is there, then save with the counter one higher each time and report
// each finished save. Never returns.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int reportFd) {
  Log::SetConsoleLevel(LogLevel::Error);
  SaveSystem store(folder);
  SaveData s;
  if (store.Load(s).status != SaveLoadResult::Status::Loaded) _exit(4);
  for (;;) {
    s.AddMountainTryCount(kCounter);
    if (!store.Save(s)) _exit(3);
    const int32_t n = s.GetMountainTryCount(kCounter);
    if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
  }
}

struct Round {
  bool killed = false;                 // died of our SIGKILL, not on its own
  int exitCode = 0;                    // when it was not killed
  std::vector<int32_t> finished;       // counters of the saves it finished
};

// Starts a writer, kills it after `delay`, and collects its reports.
Round RunWriter(const std::string& folder, std::chrono::microseconds delay) {
  Round round;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe failed";
    return round;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    SaveUntilKilled(folder, fds[1]);
  }
  ::close(fds[1]);
  if (child < 0) {
    ::close(fds[0]);
    ADD_FAILURE() << "fork failed";
    return round;
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  round.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  int32_t n = 0;
  while (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) round.finished.push_back(n);
  ::close(fds[0]);
  return round;
}

// Time from start to the first finished save and the time of one save, so the kills spread
// over start-up and several whole saves whatever the machine and build. Picks moments only;
// nothing is asserted on time.
std::chrono::microseconds KillWindow(const SaveData& base) {
  using Clock = std::chrono::steady_clock;
  testing::TempFolder scratch;
  SaveSystem store(scratch.path());
  constexpr int kSaves = 8;
  const auto start = Clock::now();
  for (int i = 0; i < kSaves; ++i) store.Save(base);
  const auto perSave = (Clock::now() - start) / kSaves;

  // Start-up: how long until the first report arrives (the writer is then killed).
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::chrono::milliseconds(20);
  const auto forkedAt = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    SaveUntilKilled(scratch.path(), fds[1]);
  }
  ::close(fds[1]);
  int32_t n = 0;
  const bool reported = child > 0 && ::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);
  const auto firstSave = Clock::now() - forkedAt;
  if (child > 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  ::close(fds[0]);
  const auto window = (reported ? firstSave : std::chrono::milliseconds(20)) + 4 * perSave;
  std::printf("save kill loop: one save takes about %lld us, a new writer's first save %lld us\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(perSave).count()),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(firstSave).count()));
  return std::max(std::chrono::duration_cast<std::chrono::microseconds>(window), std::chrono::microseconds(500));
}

TEST(SaveKillLoop, EveryKillLeavesASaveThatLoadsAndLosesNoFinishedSave) {
  Log::SetConsoleLevel(LogLevel::Error);
  const SaveData base = PlayedRecord();
  const auto window = KillWindow(base);

  testing::TempFolder folder;
  {
    SaveSystem first(folder.path());
    ASSERT_TRUE(first.Save(base)) << "the first save failed";
  }
  const std::string savePath = folder.path() + "/" + std::string(SaveSystem::kSaveFileName);
  const std::string backupPath = savePath + std::string(SaveSystem::kBackupSuffix);

  std::mt19937 rng{std::random_device{}()};
  std::uniform_int_distribution<int64_t> delayUs(0, window.count());
  const int kills = KillCount();
  int32_t lastFinished = 0;  // the newest save any writer reported finished
  int loadedMain = 0, loadedBackup = 0, killedMidRun = 0, backups = 0, tempsLeft = 0;

  for (int k = 0; k < kills; ++k) {
    const Round round = RunWriter(folder.path(), std::chrono::microseconds(delayUs(rng)));
    ASSERT_TRUE(round.killed) << "kill " << k << ": the writer stopped on its own with exit code " << round.exitCode;
    if (!round.finished.empty()) {
      ++killedMidRun;
      lastFinished = round.finished.back();
    }
    if (std::filesystem::exists(savePath + ".tmp") || std::filesystem::exists(backupPath + ".tmp")) ++tempsLeft;

    // What is on disk, read without changing anything.
    const SaveDecodeResult main = SaveSystem::ReadFile(savePath);
    const SaveDecodeResult backup = SaveSystem::ReadFile(backupPath);
    const bool haveBackup = std::filesystem::exists(backupPath);
    if (haveBackup) ++backups;
    ASSERT_TRUE(main || backup) << "kill " << k << ": neither the save nor its backup loads: " << main.detail
                                << " / " << backup.detail;
    EXPECT_TRUE(main) << "kill " << k << ": save.bytes does not load: " << main.detail;
    if (haveBackup) {
      EXPECT_TRUE(backup) << "kill " << k << ": the backup does not load: " << backup.detail;
    }
    if (!main) {
      ++loadedBackup;
      continue;
    }
    ++loadedMain;

    const int32_t counter = main.data->GetMountainTryCount(kCounter);
    EXPECT_GE(counter, lastFinished) << "kill " << k << ": a finished save was lost";
    EXPECT_LE(counter, lastFinished + 1) << "kill " << k << ": newer than the one save that was under way";
    const SaveData expected = Expected(base, counter);
    EXPECT_TRUE(main.data->SameStoredContent(expected))
        << "kill " << k << ": the loaded record is not the one written; differs in" << Differences(*main.data, expected);
    if (backup) {
      const int32_t older = backup.data->GetMountainTryCount(kCounter);
      EXPECT_TRUE(older == counter || older == counter - 1)
          << "kill " << k << ": the backup holds save " << older << " next to save " << counter;
    }
    lastFinished = counter;  // the next writer starts from here

    // The game's own load takes save.bytes as it is and moves nothing aside.
    SaveSystem store(folder.path());
    SaveData loaded;
    const SaveLoadResult r = store.Load(loaded);
    EXPECT_EQ(r.status, SaveLoadResult::Status::Loaded) << "kill " << k << ": " << r.reason << " " << r.detail;
    EXPECT_EQ(loaded.GetMountainTryCount(kCounter), counter) << "kill " << k;
    if (::testing::Test::HasFailure()) break;
  }

  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
  }
  std::printf(
      "save kill loop: %d kills (kill moments spread over %lld us); loads: %d of save.bytes, %d of the backup "
      "only; %d kills came after the writer had finished a save, %d found a backup, %d found a temporary file; "
      "%d saves in all\n",
      kills, static_cast<long long>(window.count()), loadedMain, loadedBackup, killedMidRun, backups, tempsLeft,
      lastFinished);
  RecordProperty("kills", kills);
  RecordProperty("loads", loadedMain + loadedBackup);
  RecordProperty("saves", lastFinished);
  EXPECT_GT(killedMidRun, 0) << "no writer ever finished a save: the kill moments are too early";
}

}  // namespace
}  // namespace alpenglow

// A writer killed at any moment must leave a save that loads: a child process saves in a
// loop and is killed with SIGKILL at random moments, then the parent loads what is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "core/log.h"
#include "progress/save_system.h"
#include "save_sample_record.h"
#include "save_test_folder.h"

namespace alpenglow {
namespace {

// ALPENGLOW_SAVE_KILLS sets the number of kills (default 50).
int KillCount() {
  const char* text = std::getenv("ALPENGLOW_SAVE_KILLS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 50;
}

constexpr const char* kCounter = "KILL";

[[noreturn]] void SaveForever(const std::string& folder) {
  Log::SetConsoleLevel(LogLevel::Error);
  SaveSystem store(folder);
  SaveData s;
  store.Load(s);
  if (s.mountain_try_count.empty()) s = testing::FilledRecord();
  for (;;) {
    s.AddMountainTryCount(kCounter);
    if (!store.Save(s)) _exit(3);
  }
}

TEST(SaveSystemKill, SaveFileLoadsAfterEveryKill) {
  testing::TempFolder folder;
  std::mt19937 rng{std::random_device{}()};
  // Wide enough to land before, inside and between saves: a few times what a save takes on this
  // machine (a slow disk or a sanitized build saves far more slowly than a desk machine).
  int saveUs = 0;
  {
    testing::TempFolder probe;
    SaveSystem store(probe.path());
    const SaveData record = testing::FilledRecord();
    for (int i = 0; i < 3; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      ASSERT_TRUE(store.Save(record).ok);
      const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
      saveUs = std::max(saveUs, static_cast<int>(us.count()));
    }
  }
  std::uniform_int_distribution<int> delayUs(0, std::max(6000, 4 * saveUs + 20000));
  const int kills = KillCount();
  int lastCount = 0;
  int progressed = 0;

  for (int k = 0; k < kills; ++k) {
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) SaveForever(folder.path());
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);

    SaveSystem store(folder.path());
    SaveData s;
    const SaveLoadResult r = store.Load(s);
    if (r.status == SaveLoadResult::Status::NoFile) {
      EXPECT_EQ(lastCount, 0) << "kill " << k << ": the save vanished";
      continue;
    }
    ASSERT_EQ(r.status, SaveLoadResult::Status::Loaded) << "kill " << k << ": " << r.detail;
    const int count = s.GetMountainTryCount(kCounter);
    EXPECT_GE(count, lastCount) << "kill " << k << ": went back in time";
    if (count > lastCount) ++progressed;
    lastCount = count;
    EXPECT_EQ(s.BgmType, testing::FilledRecord().BgmType) << "kill " << k << ": partial record";
  }
  for (const auto& name : folder.Names()) {
    EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
  }
  EXPECT_GT(progressed, 0) << "the writer never finished a save";
}

}  // namespace
}  // namespace alpenglow

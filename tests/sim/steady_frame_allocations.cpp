// A headless frame in which the battle only waits (the introduction, the turn start, the player
// thinking over the hand, the action between its events) allocates nothing: the simulator runs
// hundreds of such frames a climb. Global operator new is counted in this test binary only.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "data/data_asset.h"
#include "data/db.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "sim/sim_bot.h"
#include "sim/sim_climb.h"
#include "test_paths.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

void* Allocate(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace alpenglow {
namespace {

using Mode = BattleSequencer::ModeType;

// What a frame may change that is not steady: the mode, its step, an action event, an item.
struct BattleMark {
  Mode mode = Mode::None;
  int sequence = 0;
  int fired = 0;
  bool item = false;
  bool operator==(const BattleMark&) const = default;
};

BattleMark Mark() {
  const BattleSequencer* b = BattleSequencer::Inst();
  if (b == nullptr) return {};
  return {b->Mode(), b->ModeSequence(), b->Timeline().FiredCount(), b->ItemInProgress()};
}

class SteadyFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    MasterBuildResult data = LoadDataAsset(TestBinaryDir() + "/data/master.bin");
    ASSERT_TRUE(data.ok());
    DB::Install(data.data);
    presentation = FlowPresentation::Install(silent.Set());
    folder = TestBinaryDir() + "/flow-tests/sim-alloc";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    presentation.Reset();
    DB::Install(nullptr);
  }
  // The bot answers what is open (uncounted: it is the player), then one frame runs, counted
  // only when it leaves the battle as it found it.
  void CountedFrame(SimClimb& climb, bool answer = true) {
    if (answer) climb.Answer();
    const BattleMark before = Mark();
    g_allocations = 0;
    g_counting = true;
    climb.Frame();
    g_counting = false;
    if (BattleSequencer::Inst() == nullptr || before.item || !(Mark() == before)) return;
    ++steady[static_cast<int>(before.mode)];
    allocations[static_cast<int>(before.mode)] += g_allocations;
  }

  SilentPresentation silent;
  PresentationToken presentation;  // after the set it installs: it goes first
  std::string folder;
  int steady[11] = {};
  long long allocations[11] = {};
};

TEST_F(SteadyFrames, AFrameInWhichTheBattleOnlyWaitsAllocatesNothing) {
  SimClimbOptions o;
  o.mountain = "A05";
  o.seed = 5;
  o.dataFolder = folder;
  o.skipIdle = false;
  std::unique_ptr<SimBot> bot = MakeSimBot("greedy");
  SimClimb climb(o, *bot);
  // Into the first battle's command phase, then a player who thinks for two seconds.
  while (!climb.Done() && !(BattleSequencer::Inst() && BattleSequencer::Inst()->WaitingForCommand())) climb.Advance();
  ASSERT_FALSE(climb.Done());
  for (int i = 0; i < 20; ++i) CountedFrame(climb, false);
  // Then the bot plays on, every frame run, into the second round.
  for (int i = 0; i < 600 && !climb.Done(); ++i) CountedFrame(climb);
  ASSERT_FALSE(climb.Done());
  for (Mode m : {Mode::Introduction, Mode::TurnStart, Mode::Command, Mode::Action}) {
    const int i = static_cast<int>(m);
    SCOPED_TRACE(BattleSequencer::ModeName(m));
    EXPECT_GT(steady[i], 0) << "no steady frame of this mode was seen";
    EXPECT_EQ(allocations[i], 0) << "allocations over " << steady[i] << " steady frames";
  }
}

}  // namespace
}  // namespace alpenglow

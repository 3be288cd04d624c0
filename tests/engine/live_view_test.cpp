/*
 * Checks which component holds the one live slot of its type in a GameContext, and when that slot
 * becomes empty. Panel claims in Awake and releases in OnDestroy, so making and destroying objects
 * moves the slot, while Director claims through a ContextClaim member. Each test makes its
 * GameContext first, because the worlds and claims that follow attach to the current one.
 */
#include "engine/live_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_context.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace alpenglow::engine {
namespace {

class Panel : public Component {
 public:
  explicit Panel(ClaimMode mode) : mode_(mode) {}

 protected:
  void Awake() override { ClaimLiveView(*this, mode_); }
  // Also runs for panels that do not hold the slot, so the release must leave another panel's
  // claim alone.
  void OnDestroy() override { ReleaseLiveView(*this); }

 private:
  ClaimMode mode_;
};

// A view that never gives its slot up.
class Careless : public Component {
 protected:
  void Awake() override { ClaimLiveView(*this); }
};

TEST(LiveView, TheClaimRulesDecideWhichViewIsLive) {
  GameContext services;
  World w;
  Panel& first = w.CreateObject("first").AddComponent<Panel>(ClaimMode::KeepFirst);
  w.CreateObject("second").AddComponent<Panel>(ClaimMode::KeepFirst);
  EXPECT_EQ(LiveView<Panel>(), &first);
  Panel& third = w.CreateObject("third").AddComponent<Panel>(ClaimMode::Replace);
  EXPECT_EQ(LiveView<Panel>(), &third);
  w.Destroy(&first.object());  // not the live one: nothing changes
  w.Tick(0.1f);
  EXPECT_EQ(LiveView<Panel>(), &third);
  w.Destroy(&third.object());
  w.Tick(0.1f);
  EXPECT_EQ(LiveView<Panel>(), nullptr);
}

TEST(LiveView, AViewGoneWithoutGivingItsSlotUpReadsAsNull) {
  GameContext services;
  World w;
  Careless& c = w.CreateObject("careless").AddComponent<Careless>();
  EXPECT_EQ(LiveView<Careless>(), &c);
  w.Destroy(&c.object());
  w.Tick(0.1f);
  // Only the address of c is compared before this point; now the object is gone, and the lookup
  // must give null and not a dangling pointer.
  EXPECT_EQ(LiveView<Careless>(), nullptr);
}

TEST(LiveView, EachContextHasItsOwnViews) {
  GameContext outer;
  World w;
  w.CreateObject("p").AddComponent<Panel>(ClaimMode::KeepFirst);
  Panel* q = nullptr;
  {
    GameContext inner;
    // The inner context is current now and has no claims, so the panel in the outer one is not
    // seen.
    EXPECT_EQ(LiveView<Panel>(), nullptr);
    // The world registers into the context it was made with, whichever is current.
    q = &w.CreateObject("q").AddComponent<Panel>(ClaimMode::Replace);
    EXPECT_EQ(LiveView<Panel>(), nullptr);
  }
  // With the inner context gone the outer one is current again, and there q has replaced the first
  // panel.
  EXPECT_EQ(LiveView<Panel>(), q);
}

struct Director {
  ContextClaim<Director> claim{*this};
};

TEST(ContextClaim, TheFirstMadeHoldsItUntilItGoesOrReleases) {
  GameContext services;
  auto first = std::make_unique<Director>();
  Director second;
  EXPECT_EQ(ContextClaim<Director>::Current(), first.get());
  // The second Director still exists here, but it does not move up into the freed slot.
  first.reset();
  EXPECT_EQ(ContextClaim<Director>::Current(), nullptr);  // the second made no claim of its own
  Director third;
  EXPECT_EQ(ContextClaim<Director>::Current(), &third);
  third.claim.Release();
  EXPECT_EQ(ContextClaim<Director>::Current(), nullptr);
}

}  // namespace
}  // namespace alpenglow::engine

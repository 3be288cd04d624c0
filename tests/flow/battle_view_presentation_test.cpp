// The battle's presentation calls reach the stage: who stands there, which hazard, and that the
// default presentation comes back when the scene goes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/views/battle_view_presentation.h"
#include "flow/battle/views/battle_view_scene.h"
#include "presentation/stage.h"

namespace alpenglow {
namespace {

using presentation::Stage;
using HazardKind = std::optional<EnemyAttack::Type>;

// Each test gets its own World holding a bare Stage. The view under test reaches that Stage only
// through a handle, while the tests inspect it through the raw pointer. The hazard is read from
// `next` through a callback, so a test picks the hazard by setting that field before it makes its
// calls on the view.
struct StageViewFixture : ::testing::Test {
  void SetUp() override { FreshStage(); }
  // Replacing the world destroys the previous stage with all that stood on it, so `stage` is
  // reassigned at once and no older copy of the pointer may be used. Table tests call this for
  // each row to keep one row's climber or hazard out of the next.
  void FreshStage() {
    world = std::make_unique<engine::World>();
    stage = &world->CreateObject("Stage").AddComponent<Stage>();
  }
  void TearDown() override {
    world.reset();
  }

  // The mountain label has no record, which is why place() stays empty in these tests. The hazard
  // callback captures the fixture and reads `next` at call time, so the view must not outlive the
  // fixture. heightLeft stays unset; a test that needs it builds its own Source.
  BattleViewPresentation MakeView() {
    BattleViewPresentation::Source source;
    source.mountain = [] { return std::string("NoSuchMountain"); };
    source.round = [] { return 0; };
    source.hazard = [this] { return next; };
    return BattleViewPresentation(stage->HandleAs<Stage>(), {}, {}, std::move(source));
  }

  std::unique_ptr<engine::World> world;
  Stage* stage = nullptr;
  HazardKind next;
};

// One row: `calls` runs against a new view on a new stage, and the last three fields are the state
// expected afterwards. An empty `standing` means that no hazard object may exist at all.
struct StageCase {
  const char* name;
  HazardKind next;
  std::function<void(BattleViewPresentation&)> calls;
  bool climber;
  bool companion;
  HazardKind standing;
};

// The row that places the round before the players never calls SetupPlayers, yet expects climber
// and companion: MountainPlaced has to bring them itself. In the same way "Ready" alone must put
// up a hazard, without MountainPlaced before it.
TEST_F(StageViewFixture, CallsLeaveTheStageAsTheRoundNeedsIt) {
  const std::vector<StageCase> cases = {
      {"with the companion", std::nullopt, [](BattleViewPresentation& v) { v.SetupPlayers(true); }, true, true,
       std::nullopt},
      {"alone", std::nullopt, [](BattleViewPresentation& v) { v.SetupPlayers(false); }, true, false, std::nullopt},
      {"round placed with its hazard", EnemyAttack::Type::Rain,
       [](BattleViewPresentation& v) {
         v.SetupPlayers(true);
         v.MountainPlaced("Model");
       },
       true, true, EnemyAttack::Type::Rain},
      {"round placed before the players", EnemyAttack::Type::Rain,
       [](BattleViewPresentation& v) { v.MountainPlaced("Model"); }, true, true, EnemyAttack::Type::Rain},
      {"hidden after placing", EnemyAttack::Type::Rain,
       [](BattleViewPresentation& v) {
         v.SetupPlayers(true);
         v.MountainPlaced("Model");
         v.MountainHidden();
       },
       true, true, std::nullopt},
      {"ready brings the next hazard", EnemyAttack::Type::Snow,
       [](BattleViewPresentation& v) {
         v.SetupPlayers(false);
         v.MountainAnimation("Ready");
       },
       true, false, EnemyAttack::Type::Snow},
      {"no hazard to place", std::nullopt,
       [](BattleViewPresentation& v) {
         v.SetupPlayers(true);
         v.MountainPlaced("Model");
         // With nothing in `next`, neither placing nor attacking may create a hazard.
         v.MountainAnimation("Attack");
       },
       true, true, std::nullopt},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStage();
    next = c.next;
    BattleViewPresentation view = MakeView();
    c.calls(view);
    EXPECT_EQ(stage->Climber() != nullptr, c.climber);
    EXPECT_EQ(stage->Companion() != nullptr, c.companion);
    // This has to be an ASSERT because the type check below dereferences the hazard. A failure
    // here ends the whole test, so later rows do not run.
    ASSERT_EQ(stage->Hazard() != nullptr, c.standing.has_value());
    if (c.standing) {
      EXPECT_EQ(stage->Hazard()->type(), *c.standing);
    }
    // A place without a record keeps the stage as it was.
    EXPECT_EQ(view.place(), "");
  }
}

// A blow clears the hazard once its damage is at least the height left: 19 against 20 leaves it
// uncleared, 20 against 20 clears it, and 9 against 3 shows that overshooting counts too.
TEST_F(StageViewFixture, OnlyTheLastBlowClearsTheHazard) {
  struct Blow {
    int heightLeft;
    int damage;
    bool cleared;
  };
  for (const Blow& b : std::vector<Blow>{{20, 5, false}, {20, 19, false}, {20, 20, true}, {3, 9, true}}) {
    SCOPED_TRACE(std::to_string(b.heightLeft) + " left, " + std::to_string(b.damage) + " struck");
    FreshStage();
    next = EnemyAttack::Type::Rain;
    BattleViewPresentation::Source source;
    source.hazard = [this] { return next; };
    // The height is copied into the callback and stays the same after the blow, so it stands for
    // the height left before the damage is taken off.
    source.heightLeft = [h = b.heightLeft] { return h; };
    BattleViewPresentation view(stage->HandleAs<Stage>(), {}, {}, std::move(source));
    view.SetupPlayers(true);
    view.MountainPlaced("Model");
    view.FloatingNumber(EffectiveType::DamageText, b.damage, 1.0f, /*onMountain=*/true);
    // Clearing sets a flag on the hazard and does not remove it at once, so the object must still
    // be there in the rows that expect it cleared.
    ASSERT_NE(stage->Hazard(), nullptr);
    EXPECT_EQ(stage->Hazard()->cleared(), b.cleared);
  }
}

// Both the handles and the Source callbacks are empty here, so each call has to check them before
// use. There is nothing to compare afterwards; getting to the end without a crash is the result.
TEST_F(StageViewFixture, EveryCallIsSafeWithoutStageOrPanels) {
  BattleViewPresentation view({}, {}, {}, {});
  view.SetupPlayers(true);
  view.MountainPlaced("Model");
  view.MountainAnimation("Ready");
  view.MountainAnimation("Attack");
  view.FloatingNumber(EffectiveType{}, 12, 1.0f, true);
  view.MoveClimber(ClimberMove::Walk);
  view.ClimberStop(true);
  view.PlaceForRound();
  view.SetWin(true);
  view.PlayerGears();
  view.PlayerGuard();
  view.PlayerClearGuard(true);
  view.EnemyShowStart();
  view.EnemyStartAttack();
  view.EnemyTopHazardFliesOff();
  view.EnemyFadeOut();
  view.StonesThrown(3);
  view.Bucket("New");
  view.Bucket("ForceLanding");
  view.MountainHidden();
  for (const char* what : {"Built", "Turn", "Released", "Back", "Cleared"}) view.AutoGear(what, AutoGearType::Walker);
  SUCCEED();
}

TEST_F(StageViewFixture, AutoGearCallsStandTheMachinesOnTheStage) {
  BattleViewPresentation view = MakeView();
  using A = AutoGearType;
  view.AutoGear("Built", A::Walker);  // no climber yet: nothing to follow, nothing stands
  EXPECT_EQ(stage->AutoGears().size(), 0);
  view.SetupPlayers(false);
  view.AutoGear("Built", A::Walker);
  view.AutoGear("Built", A::Charger);
  ASSERT_EQ(stage->AutoGears().size(), 2);
  EXPECT_EQ(stage->AutoGears().gears()[1]->type(), A::Charger);
  view.AutoGear("Released", A::Walker);  // the oldest leaves the row, still folding away
  ASSERT_EQ(stage->AutoGears().size(), 1);
  EXPECT_EQ(stage->AutoGears().gears()[0]->type(), A::Charger);
  // size() counts the row, alive() also the machine still folding away: the Charger in the row
  // plus the released Walker make 2.
  EXPECT_EQ(stage->AutoGears().alive(), 2);
  // Taken before the turn, because "Back" is expected to flip the sign of whatever facing the
  // machine had.
  const float facing = stage->AutoGears().gears()[0]->facing();
  view.AutoGear("Back", A::None);
  EXPECT_EQ(stage->AutoGears().gears()[0]->facing(), -facing);
  view.AutoGear("Cleared", A::None);  // a won round: all gone at once
  EXPECT_EQ(stage->AutoGears().alive(), 0);
}

TEST_F(StageViewFixture, TheViewIsInstalledWhileTheSceneLivesAndTheDefaultComesBack) {
  auto owned = std::make_unique<BattleViewPresentation>(stage->HandleAs<Stage>(), engine::Handle<UIPlayerStatus>{},
                                                        engine::Handle<UIEnemyStatus>{},
                                                        BattleViewPresentation::Source{});
  // The raw pointer is kept because the move below empties `owned`. After the world is gone it
  // serves only for comparing addresses and must not be dereferenced.
  BattleViewPresentation* view = owned.get();
  world->CreateObject("BattleView").AddComponent<BattleView>(std::move(owned));
  // One object is installed under two interfaces. The casts pick the matching base, whose address
  // may differ from that of the whole object.
  EXPECT_EQ(FlowPresentation::Current().stage, static_cast<StageView*>(view));
  EXPECT_EQ(FlowPresentation::Current().panels, static_cast<PanelsView*>(view));
  // The world is destroyed inside the test because the component's end is what brings the default
  // back. The reset in TearDown then finds an empty pointer and does nothing.
  world.reset();
  EXPECT_NE(FlowPresentation::Current().stage, static_cast<StageView*>(view));
  EXPECT_EQ(FlowPresentation::Current().stage, FlowPresentation::Default().stage);
}

}  // namespace
}  // namespace alpenglow

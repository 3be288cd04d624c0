/*
 * Checks that battle events and camera calls reach the stage's figures and camera, and that
 * presentation sets come and go without leaving a pointer behind. The fixture puts a stage and a
 * director in one world; the director asks the fixture for life, climber and cards through
 * callbacks, so a test changes a field and then calls or ticks. Figures must be set up before
 * their animator state is read. The token tests need no stage: they install sets in
 * FlowPresentation and check which one answers for each view.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/game_context.h"
#include "data/card_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/views/battle_stage_director.h"
#include "presentation/effect_system.h"
#include "presentation/stage.h"

namespace alpenglow {
namespace {

using presentation::GameDirector;
using presentation::Stage;

class BattleStageDirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The effect system is given this test's world, so TearDown shuts it down while the world, a
    // member, is still alive.
    presentation::EffectSystem::Initialize(world);
    stage = &world.CreateObject("Stage").AddComponent<Stage>();
    MstMountLocationEntity place;
    place.Label = "A01_0";
    place.Scene = "Terrain_Meadow";
    stage->SetPlace(place);
    cards[Card::Type::Friend].ReadyMotionName = "Shout";
    cards[Card::Type::Thanks].UseMotionName = "UseItem";
    cards[Card::Type::Ale].UseMotionName = "Drink";
    // Food has a record with an empty motion name, whereas None has no record, so the card
    // callback returns null for it.
    cards[Card::Type::Food].UseMotionName = "";
    for (auto& [type, card] : cards) card.Type = type;
    BattleStageDirector::Source source;
    source.climberIsCompanion = [this] { return companionClimbs; };
    source.hp = [this] { return hp; };
    source.maxHp = [] { return 30; };
    source.card = [this](Card::Type t) -> const MstCardEntity* {
      auto it = cards.find(t);
      return it == cards.end() ? nullptr : &it->second;
    };
    // The director gets a handle, not the raw pointer, because one test destroys the stage and
    // goes on using the director.
    director = &world.CreateObject("StageDirector").AddComponent<BattleStageDirector>(stage->HandleAs<Stage>(), source);
  }
  void TearDown() override { presentation::EffectSystem::Shutdown(); }

  std::string ClimberState() { return stage->Climber()->animator().state(); }
  std::string CompanionState() { return stage->Companion()->animator().state(); }

  engine::World world;
  Stage* stage = nullptr;
  BattleStageDirector* director = nullptr;
  std::map<Card::Type, MstCardEntity> cards;
  bool companionClimbs = false;
  int hp = 30;
};

struct CallCase {
  DirectorEvent event;
  Card::Type card;
  const char* climber;    // the climber's state afterwards
  const char* companion;  // the companion's state afterwards
};

TEST_F(BattleStageDirectorTest, EventsPlayOnTheStagesFigures) {
  const CallCase cases[] = {
      {DirectorEvent::Battle_Command_Decide, Card::Type::Friend, "Shout", "Jump"},
      {DirectorEvent::Battle_Command_UseItem, Card::Type::Thanks, "UseItem", "Talk"},
      {DirectorEvent::Battle_Command_UseItem, Card::Type::Ale, "Drink", "Clear2"},
      {DirectorEvent::Battle_Command_ChangeCard, Card::Type::None, "Talk", "IdleReady"},
      {DirectorEvent::Battle_Win, Card::Type::None, "Clear", "Clear"},
      {DirectorEvent::Battle_Lose, Card::Type::None, "GiveUp", "GiveUp2"},
      {DirectorEvent::Camp_CreateGear, Card::Type::None, "Clear", "JoyCamp"},
      // A card without a motion changes nothing.
      {DirectorEvent::Battle_Action, Card::Type::Food, "IdleReady", "IdleReady"},
  };
  for (const CallCase& c : cases) {
    stage->SetupCharacters(false, true);  // fresh figures, as every round's set-up makes
    director->Call(c.event, c.card);
    EXPECT_EQ(ClimberState(), c.climber) << DirectorEventName(c.event);
    EXPECT_EQ(CompanionState(), c.companion) << DirectorEventName(c.event);
  }
}

TEST_F(BattleStageDirectorTest, CompanionClimbingAloneGivesUpHerWay) {
  // The flag tells the director who climbs and SetupCharacters puts the figures on the stage, so
  // the two must agree.
  companionClimbs = true;
  stage->SetupCharacters(true, false);
  director->Call(DirectorEvent::Battle_Lose);
  // The motion follows who the figure is, not its role: GiveUp2 is what the companion plays beside
  // the climber in the table above.
  EXPECT_EQ(ClimberState(), "GiveUp2");
  director->Call(DirectorEvent::Battle_WinSolo);
  EXPECT_EQ(ClimberState(), "Clear2");
}

TEST_F(BattleStageDirectorTest, PinchFlagFollowsTheLifeEveryFrame) {
  stage->SetupCharacters(false, true);
  hp = 9;  // below 30 / 3
  // No event is sent here; the tick alone makes the director read the life again.
  world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(stage->Climber()->animator().GetBool("IsPinch"));
  // Exactly a third does not count as a pinch: 10 is not below 30 / 3, so the flag set at 9 must
  // be cleared.
  hp = 10;
  world.Tick(1.0f / 60.0f);
  EXPECT_FALSE(stage->Climber()->animator().GetBool("IsPinch"));
}

TEST_F(BattleStageDirectorTest, CameraCallsSteerTheStageCamera) {
  stage->SetupCharacters(false, true);
  stage->PlaceAtStart();
  director->SetInterpolation(0.75f);
  EXPECT_FLOAT_EQ(stage->Camera().Interporate, 0.75f);
  director->SetWin(true);
  EXPECT_TRUE(stage->Camera().IsWin);
  director->StopFollowing();
  // Kept by value, since the camera's own position may change during the ticks below.
  const presentation::Vec3 held = stage->Camera().position();
  // The climber has to move away, or a camera that still followed would pass the check too.
  stage->Climber()->Move(presentation::Player::MoveType::BackRun);
  for (int i = 0; i < 30; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(stage->Camera().position().x, held.x);
  // The next round frames everyone again at the usual rate.
  director->PlaceForRound();
  EXPECT_TRUE(stage->Camera().following());
  EXPECT_FALSE(stage->Camera().IsWin);
  EXPECT_FLOAT_EQ(stage->Camera().Interporate, 2.0f);
}

TEST_F(BattleStageDirectorTest, ItIsTheDirectorAndCameraUntilItGoes) {
  RecordingPresentation below;
  // Declared after the set it installs, so the token is destroyed first and the set ends before
  // its object does.
  const PresentationToken belowToken = FlowPresentation::Install(below.Set());
  director->InstallAsDirectorAndCamera();
  EXPECT_EQ(FlowPresentation::Current().director, director);
  EXPECT_EQ(FlowPresentation::Current().camera, director);
  // The director supplies only the director and camera views, so the stage view still comes from
  // the set below. The cast picks the right base, as each interface of one object can have its own
  // address.
  EXPECT_EQ(FlowPresentation::Current().stage, static_cast<StageView*>(&below));
  // The director pointer is dead after this, so the checks below compare only with the set
  // underneath.
  world.Destroy(&director->object());
  world.Tick(1.0f / 60.0f);
  // What was there before comes back.
  EXPECT_EQ(FlowPresentation::Current().director, static_cast<AnimationDirector*>(&below));
  EXPECT_EQ(FlowPresentation::Current().camera, static_cast<CameraView*>(&below));
}

TEST(PresentationToken, SetsEndInAnyOrderAndNothingPointsAtAGoneOne) {
  // Taken before anything is installed, as the values each view must fall back to.
  const FlowPresentation defaults = FlowPresentation::Default();
  // Held by unique_ptr so that a set's object can be destroyed in the middle of the test, before
  // the other set ends.
  auto first = std::make_unique<RecordingPresentation>();
  auto second = std::make_unique<SilentPresentation>();
  PresentationToken a = FlowPresentation::Install(first->Set());
  PresentationToken b = FlowPresentation::Install(second->Set());
  EXPECT_EQ(FlowPresentation::Current().sound, static_cast<SoundView*>(second.get()));
  // The second set brings a sound view but no stage view, so the stage is looked up further down,
  // in the first set.
  EXPECT_EQ(FlowPresentation::Current().stage, static_cast<StageView*>(first.get()));
  // The older set goes first: the newer one's sound stays, the rest falls to the defaults.
  a.Reset();
  // The token goes before the object it stands for; in the other order the views would point at
  // freed memory in between.
  first.reset();
  EXPECT_EQ(FlowPresentation::Current().sound, static_cast<SoundView*>(second.get()));
  EXPECT_EQ(FlowPresentation::Current().stage, defaults.stage);
  EXPECT_EQ(FlowPresentation::Current().director, defaults.director);
  // A token moved keeps its set; the moved-from one ends nothing.
  PresentationToken moved = std::move(b);
  b.Reset();
  EXPECT_EQ(FlowPresentation::Current().sound, static_cast<SoundView*>(second.get()));
  // Assigning an empty token ends the set held until now, just as Reset does.
  moved = {};
  EXPECT_EQ(FlowPresentation::Current().sound, defaults.sound);
}

TEST(PresentationToken, AContextMadeInsideSeesTheSetsAroundItAndTakesItsOwnAlong) {
  GameContext app;
  SilentPresentation quiet;
  const PresentationToken quietToken = FlowPresentation::Install(quiet.Set());
  RecordingPresentation inner;
  // Declared outside the block so that it outlives the context in which its set is installed.
  PresentationToken innerToken;
  {
    GameContext world;
    // The app's set reaches in; the world's defaults are its own.
    EXPECT_EQ(FlowPresentation::Current().sound, static_cast<SoundView*>(&quiet));
    EXPECT_EQ(FlowPresentation::Current().stage, FlowPresentation::Default().stage);
    innerToken = FlowPresentation::Install(inner.Set());
    EXPECT_EQ(FlowPresentation::Current().sound, static_cast<SoundView*>(&inner));
    EXPECT_EQ(FlowPresentation::Current().stage, static_cast<StageView*>(&inner));
  }
  // The world went with its set: the app sees its own again, and the token that outlived the
  // world ends nothing.
  EXPECT_EQ(FlowPresentation::Current().sound, static_cast<SoundView*>(&quiet));
  EXPECT_EQ(FlowPresentation::Current().stage, FlowPresentation::Default().stage);
  // Its set already went with the inner context, so this late Reset must not take the app's quiet
  // set away.
  innerToken.Reset();
  EXPECT_EQ(FlowPresentation::Current().sound, static_cast<SoundView*>(&quiet));
}

TEST_F(BattleStageDirectorTest, WithoutAStageEveryCallIsQuiet) {
  world.Destroy(&stage->object());
  world.Tick(1.0f / 60.0f);
  // The stage is gone but the director still lives, so each call has to find its handle empty and
  // return before touching a figure or the camera.
  director->Call(DirectorEvent::Battle_Win);
  director->SetWin(true);
  director->SetInterpolation(1.0f);
  director->StopFollowing();
  director->PlaceForRound();
  // Runs the per-frame life check without a climber to set the flag on.
  world.Tick(1.0f / 60.0f);
  SUCCEED();
}

}  // namespace
}  // namespace alpenglow

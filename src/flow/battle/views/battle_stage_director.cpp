/*
 * Carries the battle drivers' animation events and camera calls to the stage. Call and Update bind
 * the figures now standing there before they run the GameDirector, while the camera calls go
 * straight to the stage's camera. The stage is looked up through its handle on each use, and the
 * install token stays with this object until OnDestroy.
 */
#include "flow/battle/views/battle_stage_director.h"

#include "data/db.h"
#include "data/enum_decls.h"
#include "engine/game_time.h"
#include "presentation/stage.h"

namespace alpenglow {

using presentation::GameDirector;
using presentation::Stage;

BattleStageDirector::BattleStageDirector(engine::Handle<Stage> iStage, Source iSource)
    : mStage(iStage), mSource(std::move(iSource)) {
  GameDirector::Context c;
  c.climber_is_companion = [this] { return mSource.climberIsCompanion && mSource.climberIsCompanion(); };
  c.hp = [this] { return mSource.hp ? mSource.hp() : 1; };
  c.max_hp = [this] { return mSource.maxHp ? mSource.maxHp() : 1; };
  // Without a stage the draw is the fixed middle value 0.5.
  c.random01 = [this] {
    Stage* s = TheStage();
    return s != nullptr ? s->random().Value() : 0.5f;
  };
  c.find_friend = [this]() -> presentation::CompanionReactions* {
    Stage* s = TheStage();
    return s != nullptr ? s->Companion() : nullptr;
  };
  mDirector = std::make_unique<GameDirector>(std::move(c));
}

void BattleStageDirector::InstallAsDirector() {
  mInstalled = FlowPresentation::Install({this, nullptr, nullptr, nullptr, nullptr, nullptr});
}

void BattleStageDirector::InstallAsDirectorAndCamera() {
  // The set is filled by position: the director comes first and the camera fifth, so this list
  // must follow the member order of FlowPresentation.
  mInstalled = FlowPresentation::Install({this, nullptr, nullptr, nullptr, this, nullptr});
}

Stage* BattleStageDirector::TheStage() const { return mStage.Get(); }

void BattleStageDirector::BindFigures() {
  Stage* s = TheStage();
  if (s == nullptr || s->Climber() == nullptr) {
    // Nulls are passed on instead of just returning, so the director hears that the earlier
    // figures are gone.
    mDirector->UpdatePlayer(nullptr, nullptr);
    return;
  }
  mDirector->UpdatePlayer(&s->Climber()->animator(), s->Companion());
}

void BattleStageDirector::Call(DirectorEvent iEvent, Card::Type iCard) {
  BindFigures();
  const MstCardEntity* card = nullptr;
  // The record stays null for kNoCard. When a card source is set its answer is final, and a null
  // from it is not looked up in DB.
  if (iCard != kNoCard) {
    if (mSource.card) card = mSource.card(iCard);
    else if (DB::IsLoaded()) card = DB::Card(iCard);
  }
  mDirector->Call(iEvent, card);
}

void BattleStageDirector::Update() {
  BindFigures();
  mDirector->Update(time().delta);
}

void BattleStageDirector::SetWin(bool iOn) {
  if (Stage* s = TheStage()) s->Camera().IsWin = iOn;
}

void BattleStageDirector::SetInterpolation(float iRate) {
  if (Stage* s = TheStage()) s->Camera().Interporate = iRate;
}

void BattleStageDirector::StopFollowing() {
  if (Stage* s = TheStage()) s->Camera().StopFollowing();
}

void BattleStageDirector::PlaceForRound() {
  if (Stage* s = TheStage()) s->PlaceAtStart();
}

void BattleStageDirector::OnDestroy() { mInstalled.Reset(); }

}  // namespace alpenglow

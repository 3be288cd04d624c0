#pragma once
// The battle's animation director and camera on the stage: the drivers' director events become
// the climber's and the companion's animations (through `GameDirector`), and the camera calls
// steer the stage's `GameCamera`. Lives on an object of the battle scene; a missing stage (the
// scene is ending) makes every call do nothing.
//
//   auto& d = iWorld.CreateObject("StageDirector").AddComponent<BattleStageDirector>(stageHandle, source);
//   d.InstallAsDirectorAndCamera();
#include <functional>
#include <memory>

#include "data/enum_decls.h"
#include "data/records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "flow/flow_presentation.h"
#include "presentation/game_director.h"

namespace alpenglow {

namespace presentation {
class Stage;
}

class BattleStageDirector : public engine::Component, public AnimationDirector, public CameraView {
 public:
  // What the director reads of the run; unset members read as "main climber", full life and
  // the cards of the installed data.
  struct Source {
    std::function<bool()> climberIsCompanion;
    std::function<int()> hp;
    std::function<int()> maxHp;
    std::function<const MstCardEntity*(Card::Type)> card;
  };

  BattleStageDirector(engine::Handle<presentation::Stage> iStage, Source iSource);

  // This object as the flow's director (and camera) until it goes.
  void InstallAsDirector();
  void InstallAsDirectorAndCamera();

  // Director.
  void Call(DirectorEvent iEvent, Card::Type iCard = Card::Type{}) override;

  // Camera.
  void SetWin(bool iOn) override;
  void SetInterpolation(float iRate) override;
  void StopFollowing() override;
  void PlaceForRound() override;

  presentation::GameDirector& director() { return *mDirector; }

 protected:
  void Update() override;
  // Takes itself out of the installed set, so no call reaches a director that is gone.
  void OnDestroy() override;

 private:
  presentation::Stage* TheStage() const;
  // The stage makes its figures afresh for every round's set-up, so they are looked up each time.
  void BindFigures();

  engine::Handle<presentation::Stage> mStage;
  Source mSource;
  std::unique_ptr<presentation::GameDirector> mDirector;
  PresentationToken mInstalled;
};

}  // namespace alpenglow

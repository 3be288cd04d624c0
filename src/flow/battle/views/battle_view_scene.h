#pragma once
// The battle scene's picture: the stage root under the interface, the climber's and the
// mountain's panels in it, and the presentation that drives them while the scene lives.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "flow/battle/views/battle_view_presentation.h"

namespace alpenglow {

class PublicData;

// Installs its presentation and the card hooks when built, and takes them out (what was there
// before comes back) when the scene goes. F12
// (the developer window's key) also switches the scene's debug list and the driver's debug box.
class BattleView : public engine::Component {
 public:
  explicit BattleView(std::unique_ptr<BattleViewPresentation> iPresentation);
  BattleViewPresentation& presentation() { return *mPresentation; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<BattleViewPresentation> mPresentation;
  PresentationToken mInstalled;
  // The card hooks this view replaced.
  std::function<void(const std::string&)> mSpeakBefore;
  std::function<void(engine::Vec2)> mStepEffectBefore;
};

// Builds the stage, the panels and the view into the scene (after the scene roots exist).
BattleView& BuildBattleView(engine::World& iWorld, PublicData& iPd);

}  // namespace alpenglow

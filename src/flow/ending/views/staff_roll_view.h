#pragma once
// The staff roll's picture in a window: the descent's place for the round, the climbers walking
// away with the hazards of the climb closing in (the companion with her three machines), the round wipes, and the credits rising on the
// right: the logo, the mountain entries with their best cards, the staff. It reads the driver's
// state each frame; headless it is not built.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "presentation/stage_hazard.h"

namespace alpenglow {

namespace presentation {
class Stage;
}
class UICardButton;

class StaffRollView : public engine::Component {
 public:
  static constexpr float kPanelX = 1180.0f;
  static constexpr float kPanelWidth = 740.0f;

  void Update() override;
  void Draw(engine::DrawContext& context) override;
  void SetStage(presentation::Stage* stage) { stage_ = stage; }

 private:
  void Place();
  void PlaceGears();
  void BuildCards();
  void DrawCredits(engine::DrawContext& context);
  void DrawWipe(engine::DrawContext& context);

  presentation::Stage* stage_ = nullptr;
  int placings_ = 0;
  std::vector<std::unique_ptr<presentation::StageHazard>> walkers_;
  // Each mountain entry's card widgets, moved with the credits.
  struct EntryCards {
    float y = 0.0f;
    std::vector<engine::Handle<UICardButton>> cards;
  };
  std::vector<EntryCards> cards_;
  bool cards_built_ = false;
  bool gears_built_ = false;
  bool running_ = false;
};

void BuildStaffRollView(engine::World& iWorld);

}  // namespace alpenglow

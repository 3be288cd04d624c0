#pragma once
// The look of the mountain information window: the paper panel with a tab pointing at the map,
// the name, the difficulty marks and the height, the description, the round track with tents on
// the camp rounds, and the row of hazard icons (a question mark for those not met yet).
#include "engine/component.h"

namespace alpenglow {

class MountainInfoView : public engine::Component {
 public:
  void Draw(engine::DrawContext& context) override;
};

}  // namespace alpenglow

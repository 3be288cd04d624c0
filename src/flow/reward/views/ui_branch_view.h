#pragma once
// What the player sees of the route branch (`UIBranch`): the usual route and the hard route side
// by side, the hard one with the gear it promises (a gear button that explains itself), and the
// highlight on the selected route. A route is taken by tapping it twice, through the window's
// `DecideNormal` / `DecideHard`. Keys: Left/Right or 1/2 select, Enter or Space take the
// selected route. The branch cannot be cancelled.
//
// Objects scripts can tap: "BranchNormal", "BranchHard".
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "ui/touch_input_tap.h"

namespace alpenglow {

class UIBranch;
class UIGearButton;

class UIBranchView : public engine::Component {
 public:
  static constexpr engine::Vec2 kWindowSize{1160.0f, 660.0f};
  static constexpr engine::Vec2 kRouteSize{500.0f, 440.0f};
  static constexpr engine::Vec2 kNormalCentre{310.0f, 368.0f};
  static constexpr engine::Vec2 kHardCentre{850.0f, 368.0f};

  // Builds the view on iBranch's object (replacing an earlier one).
  static UIBranchView& Attach(UIBranch& iBranch);

  engine::GameObject* NormalRoute() const { return mNormal.Get(); }
  engine::GameObject* HardRoute() const { return mHard.Get(); }
  UIGearButton* GearButton() const { return mGear.Get(); }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  void Build();
  UIBranch* Branch() const;

  engine::Handle<engine::GameObject> mNormal;
  engine::Handle<engine::GameObject> mHard;
  engine::Handle<UIGearButton> mGear;
  UITapDetector mTapNormal;
  UITapDetector mTapHard;
  bool mHelpShown = false;
};

}  // namespace alpenglow

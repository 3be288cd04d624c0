#pragma once
// The camp on screen: the place with its fire behind, the climber's panel (life, money, gears),
// the offered gears as gear buttons with their prices and names, and the rest button that also
// leaves the camp. The widgets are built once the camp driver has drawn its offer.
//
// Pointer: a first tap on a gear lifts it and shows its help, a second tap buys it. Keys: the
// number keys tap gear 1 to 9, Left/Right move the focus along the gears and the rest button,
// Enter or Space act on the focus (buy the lifted gear, rest). Escape does nothing: the camp is
// left only by resting.
//
// Names for scripts: "CampGear0".. (the offers, left to right), "CampRest".
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

class CampSequence;
class UIButton;
class UIGearButton;
class UIPlayerStatus;

class CampView : public engine::Component {
 public:
  static constexpr float kOfferSpacing = 290.0f;
  static constexpr float kOfferY = 350.0f;
  static constexpr float kRestY = 972.0f;

  // The focus index of the rest button (after the offers).
  int RestFocus() const { return static_cast<int>(mGears.size()); }
  int Focus() const { return mFocus; }
  bool Built() const { return mBuilt; }
  UIGearButton* Gear(int iIndex) const;
  UIButton* RestButton() const { return mRest.Get(); }
  // The shade behind the offers with their prices and names (empty before they are built).
  engine::Rect ShopRect() const;

  // What a key does; the update reads the keyboard and calls these.
  void TapGear(int iIndex);
  void MoveFocus(int iStep);
  void Act();

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  void Build(CampSequence& iCamp);
  void Refresh(CampSequence& iCamp);
  float OfferX(int iIndex) const;

  bool mBuilt = false;
  int mFocus = -1;
  std::vector<engine::Handle<UIGearButton>> mGears;
  std::vector<std::string> mNames;
  std::vector<bool> mSoldShown;
  engine::Handle<UIButton> mRest;
  engine::Handle<UIPlayerStatus> mPanel;
};

}  // namespace alpenglow

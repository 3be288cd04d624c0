#pragma once
// One gear as a button: for sale at the camp (with its price), offered by the deal (selectable)
// or shown as unlocked. The first tap lifts it and shows its help, the second acts.
#include <functional>

#include "data/gear_enums.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "ui/touch_input_tap.h"

namespace alpenglow {

class PlayerStatus;

class UIGearButton : public engine::Component {
 public:
  enum class ModeType : int32_t { Camp = 0, Unlock = 1, Hold = 2 };
  static constexpr engine::Vec2 kSize{200.0f, 200.0f};

  static UIGearButton& Create(engine::GameObject& parent, Gear::Type iType, ModeType iMode, engine::Vec2 iPosition, int iIndex = 0);

  void SetMode(ModeType iMode);
  ModeType Mode() const { return Mode_; }
  void SetGearType(Gear::Type iType);
  Gear::Type GearType() const { return mType; }

  void PointerEnter();
  void PointerExit();
  void Click();

  // The camp's side of a purchase and the deal's selection; the flow fills these in.
  std::function<bool()> CanDecideGear;                 // the camp still sells
  std::function<void(UIGearButton&)> DecideGear;       // buy: add the gear, take the price
  std::function<bool(int)> Selected;                   // the deal reports this offer taken
  std::function<void(engine::GameObject*)> CallBackClickGo;
  void SetStatus(PlayerStatus* iStatus) { status_ = iStatus; }

  int Index = 0;
  float TweenScale = 1.25f;
  float TweenDuration = 0.5f;
  bool mIsSold = false;
  bool checked() const { return checked_; }
  int price() const { return price_; }
  const std::string& price_text() const { return price_text_; }
  bool clicked() const { return mIsClicked; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PlayerStatus* Status() const;

  Gear::Type mType = Gear::Type::None;
  ModeType Mode_ = ModeType::Camp;
  bool mIsPointEnter = false;
  bool mIsClicked = false;
  bool mIsDoubleClicked = false;
  bool checked_ = false;
  float _disableSeTime = 0.0f;
  float picture_scale_ = 1.0f;
  int mTouchIndex = 0;
  int price_ = 0;
  std::string price_text_;
  std::string sprite_;
  PlayerStatus* status_ = nullptr;
  UITapDetector tap_;
};

}  // namespace alpenglow

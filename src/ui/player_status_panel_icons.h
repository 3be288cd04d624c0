#pragma once
// The small icons of the panels: a buff or condition with its number (both panels use it) and an
// owned gear with its counter, its flash, its highlight and its fly-in.
#include <string>

#include "data/help_enums.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "ui/touch_input_tap.h"

namespace alpenglow {

struct MstGearEntity;
struct MstAutoGearEntity;
class PlayerStatus;

class UIPlayerStatusModifier : public engine::Component {
 public:
  static constexpr float kSize = 52.0f;
  static UIPlayerStatusModifier& Create(engine::GameObject& parent, int iIndex);

  void Set(const std::string& iSprite, HelpTextType iHelp, int iValue);
  void Hide();
  bool shown() const;

  HelpTextType HelpType = HelpTextType::None;
  int Value = 0;
  const std::string& sprite() const { return sprite_; }
  // The help the icon gives on a tap: "{name} {value}" and the term's info.
  const std::string& help_title() const { return help_title_; }
  void Flush() { flush_ = 0.0f; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  std::string sprite_;
  std::string help_title_;
  std::string help_info_;
  std::string value_text_;
  UITapDetector tap_;
  float flush_ = -1.0f;
  int touch_id_ = 0;
};

class UIGear : public engine::Component {
 public:
  static constexpr float kSize = 60.0f;
  static UIGear& Create(engine::GameObject& parent, int iIndex);

  void Set(const MstGearEntity* r);
  void SetText(int v);
  void ClearText() { text_.clear(); }
  void SetAlpha(float a);
  void StartFlash() { flash_ = 0.0f; }
  void StartActivate() { activate_ = 0.0f; }
  void StopActivate() { activate_ = -1.0f; }
  bool activated() const { return activate_ >= 0.0f; }
  // A copy flies in from `from` (reference layout) while the icon waits hidden for 0.5 s.
  void FlyIn(engine::Vec2 from);

  const MstGearEntity* Mst = nullptr;
  const std::string& text() const { return text_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoseFocus();

  std::string sprite_;
  std::string text_;
  int _num = 0;
  int mTouchIndex = 0;
  bool lifted_ = false;
  UITapDetector tap_;
  float flash_ = -1.0f;
  float activate_ = -1.0f;
  float fly_ = -1.0f;
  engine::Vec2 fly_from_;
};

// The counter of a built auto gear (the climber keeps it for the kind); it punches when the
// count rises. It reads the run's climber unless given another.
class UIAutoGear : public engine::Component {
 public:
  void Set(const MstAutoGearEntity* r);
  void SetStatus(const PlayerStatus* iStatus) { status_ = iStatus; }
  const MstAutoGearEntity* Mst = nullptr;
  const std::string& text() const { return text_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  const PlayerStatus* status_ = nullptr;
  std::string text_;
  int _last_count = -1;
  float punch_ = -1.0f;
};

}  // namespace alpenglow

#pragma once
// A button with a text from the text table (or a literal), hover and press looks, and an action
// on a tap: pressed and released over it. Keys are the owning window's business.
//
// A choice that cannot be taken back (resting, declining, setting off) asks for a second tap,
// as cards and gears do: the first tap arms the button ("press again to confirm"), a second
// within a few seconds acts; touching anything else or waiting disarms it.
#include <functional>
#include <string>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace alpenglow {

class UIButton : public engine::Component {
 public:
  // The object's size is the button's rectangle; its pivot is its centre.
  static UIButton& Create(engine::GameObject& parent, const std::string& name, const std::string& text_key,
                          engine::Vec2 position, engine::Vec2 size, std::function<void()> on_click);

  void SetTextKey(std::string key) { text_key_ = std::move(key); }
  const std::string& text_key() const { return text_key_; }
  // A text shown as it is (no lookup); replaces the key.
  void SetLiteral(std::string text) { literal_ = std::move(text); }
  // A text made each time it is shown (names and counts in the current language); before the
  // key and the literal.
  void SetTextSource(std::function<std::string()> source) { text_source_ = std::move(source); }
  void SetOnClick(std::function<void()> on_click) { on_click_ = std::move(on_click); }
  void SetInteractable(bool on) { interactable_ = on; }
  bool interactable() const { return interactable_; }
  void SetColors(engine::Color normal, engine::Color hover) {
    normal_ = normal;
    hover_ = hover;
  }
  void SetTextSize(int size) { text_size_ = size; }
  // The text as shown now (current language).
  std::string ShownText() const;
  // Runs the action as a tap would (keys, scripts); a confirming button's first click arms it.
  void Click();

  static constexpr float kConfirmSeconds = 3.0f;
  static constexpr const char* kConfirmTextKey = "ConfirmAgain";
  void SetNeedsConfirm(bool on);
  bool needs_confirm() const { return needs_confirm_; }
  bool armed() const { return armed_; }
  void Disarm() { armed_ = false; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::string text_key_;
  std::string literal_;
  std::function<std::string()> text_source_;
  std::function<void()> on_click_;
  bool interactable_ = true;
  bool hover_state_ = false;
  bool pressed_ = false;
  engine::Color normal_;
  engine::Color hover_;
  int text_size_ = 40;
  bool needs_confirm_ = false;
  bool armed_ = false;
  float armed_clock_ = 0.0f;
  int touch_id_ = 0;
};

}  // namespace alpenglow

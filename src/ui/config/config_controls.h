#pragma once
// The rows of the settings window: a label from the text table on the left and a control on
// the right. A choice row steps through values with its two arrows (or Left/Right while it has
// the keys), a switch row turns on and off, a slider row takes a value from 0 to 1 from a tap or
// a drag (Left/Right step it by a tenth). Every text is looked up when drawn, so a language
// changed while the window is open shows at once. Rows take input only while enabled.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

class UIButton;

class UIConfigRow : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{1040.0f, 76.0f};
  // Where the control starts, from the row's left edge.
  static constexpr float kControlX = 470.0f;

  void SetLabelKey(std::string key) { label_key_ = std::move(key); }
  const std::string& label_key() const { return label_key_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  void SetFocused(bool on) { focused_ = on; }
  bool focused() const { return focused_; }

  // Left/Right (dir -1/+1) and Enter while the row has the keys.
  virtual void Step(int /*dir*/) {}
  virtual void Activate() {}
  // The value as shown now (tests, scripts).
  virtual std::string ShownValue() const { return ""; }

  void Draw(engine::DrawContext& context) override;

 protected:
  // The control's area in the reference layout.
  engine::Rect ControlRect() const;
  virtual void DrawControl(engine::DrawContext& context, const engine::Rect& area) = 0;

  std::string label_key_;
  bool enabled_ = true;
  bool focused_ = false;
};

// Values 0..count-1 with a text each; the arrows step and clamp.
class UIConfigChoiceRow : public UIConfigRow {
 public:
  struct Source {
    std::function<int()> count;
    std::function<int()> index;
    std::function<std::string(int)> text;  // the shown text of a value (already in the language)
    std::function<void(int)> on_change;
  };
  static UIConfigChoiceRow& Create(engine::GameObject& parent, const std::string& name, const std::string& label_key,
                                   engine::Vec2 position, Source source);

  void Step(int dir) override;
  void Activate() override { Step(1); }
  std::string ShownValue() const override;

 protected:
  void Update() override;
  void DrawControl(engine::DrawContext& context, const engine::Rect& area) override;

 private:
  Source source_;
  engine::Handle<UIButton> prev_;
  engine::Handle<UIButton> next_;
};

class UIConfigSwitchRow : public UIConfigRow {
 public:
  static UIConfigSwitchRow& Create(engine::GameObject& parent, const std::string& name, const std::string& label_key,
                                   engine::Vec2 position, std::function<bool()> value,
                                   std::function<void(bool)> on_change);

  void Step(int dir) override;
  void Activate() override;
  std::string ShownValue() const override;

 protected:
  void Update() override;
  void DrawControl(engine::DrawContext& context, const engine::Rect& area) override;

 private:
  std::function<bool()> value_;
  std::function<void(bool)> on_change_;
  bool pressed_ = false;
};

class UIConfigSliderRow : public UIConfigRow {
 public:
  static UIConfigSliderRow& Create(engine::GameObject& parent, const std::string& name, const std::string& label_key,
                                   engine::Vec2 position, std::function<float()> value,
                                   std::function<void(float)> on_change);

  void Step(int dir) override;
  std::string ShownValue() const override;
  // The track in the reference layout (a tap at its left end is 0, at its right end 1).
  engine::Rect TrackRect() const;

 protected:
  void Update() override;
  void DrawControl(engine::DrawContext& context, const engine::Rect& area) override;

 private:
  void SetFromPointer(float x);
  std::function<float()> value_;
  std::function<void(float)> on_change_;
  bool dragging_ = false;
};

}  // namespace alpenglow

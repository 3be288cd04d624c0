/*
 * Builds the settings rows and turns pointer and key input into calls on the callbacks their owner
 * supplies. Each Create makes the row's object, adds the component and attaches its buttons or
 * tappable area. The rows keep no copy of the value: Update, Step and the drawing ask the
 * callbacks each time, so a change made elsewhere shows on the next frame. The shared Draw paints
 * the focus highlight and the label, then hands the remaining area to the row's own DrawControl.
 */
#include "ui/config/config_controls.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

constexpr engine::Color kFocus{236, 112, 99, 60};
constexpr engine::Color kTrack{210, 204, 196, 255};
constexpr engine::Color kDisabledInk{150, 144, 152, 255};
// 1040 - 470 = 570 units remain for the control.
constexpr float kControlWidth = UIConfigRow::kSize.x - UIConfigRow::kControlX;
constexpr engine::Vec2 kArrowSize{84.0f, 64.0f};

// The row's object: its rectangle is the row; the control is a child named for scripts.
engine::GameObject& RowObject(engine::GameObject& parent, const std::string& name, engine::Vec2 position) {
  engine::GameObject& o = parent.world().CreateObject(name + "Row", &parent);
  o.SetLocalPosition(position);
  o.SetSize(UIConfigRow::kSize);
  o.SetPivot({0.0f, 0.0f});  // placed by its top left corner; children too
  return o;
}

// The tappable control area, named as the scripts name the control.
engine::GameObject& ControlObject(engine::GameObject& row, const std::string& name, float width) {
  engine::GameObject& o = row.world().CreateObject(name, &row);
  // The pivot is the centre, so half the width is added to the left edge: a switch's area, 570
  // wide, is centred at x 755 and y 38.
  o.SetLocalPosition({UIConfigRow::kControlX + width * 0.5f, UIConfigRow::kSize.y * 0.5f});
  o.SetSize({width, UIConfigRow::kSize.y});
  o.SetPivot({0.5f, 0.5f});
  o.SetHitTarget(true);
  return o;
}

engine::TextDrawOptions Text(int size, engine::Color color, float alpha, engine::TextAlign align) {
  engine::TextDrawOptions opt;
  opt.size = size;
  opt.color = color;
  opt.alpha = alpha;
  opt.align = align;
  // Centred text is anchored at its middle and other text at its left end; both are centred
  // vertically on the given point.
  opt.pivot = {align == engine::TextAlign::Center ? 0.5f : 0.0f, 0.5f};
  return opt;
}

}  // namespace

// ---- Row ----------------------------------------------------------------------------------

engine::Rect UIConfigRow::ControlRect() const {
  const engine::Rect r = object().WorldRect();
  return {r.x + kControlX, r.y, r.w - kControlX, r.h};
}

void UIConfigRow::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  if (focused_) context.renderer.FillRoundedRect({r.x - 16.0f, r.y + 2.0f, r.w + 32.0f, r.h - 4.0f}, 18.0f, kFocus.Faded(context.alpha));
  if (context.text != nullptr) {
    context.text->Draw(context.renderer, DB::Text(label_key_), {r.x + 8.0f, r.y + r.h * 0.5f},
                       Text(ui_style::kBodySize, enabled_ ? ui_style::kInk : kDisabledInk, context.alpha,
                            engine::TextAlign::Left));
  }
  DrawControl(context, ControlRect());
}

// ---- Choice -------------------------------------------------------------------------------

UIConfigChoiceRow& UIConfigChoiceRow::Create(engine::GameObject& parent, const std::string& name,
                                             const std::string& label_key, engine::Vec2 position, Source source) {
  engine::GameObject& o = RowObject(parent, name, position);
  UIConfigChoiceRow& row = o.AddComponent<UIConfigChoiceRow>();
  row.label_key_ = label_key;
  row.source_ = std::move(source);
  const float y = kSize.y * 0.5f;
  // Both arrows capture the row by reference, which holds as long as they live no longer than the
  // row; they are children of its object. Their centres lie half an arrow inside the control's
  // ends, at x 512 and 998.
  UIButton& prev = UIButton::Create(o, name + "Prev", "", {kControlX + kArrowSize.x * 0.5f, y}, kArrowSize,
                                    [&row] { row.Step(-1); });
  prev.SetLiteral("◀");
  UIButton& next = UIButton::Create(o, name + "Next", "", {kSize.x - kArrowSize.x * 0.5f, y}, kArrowSize,
                                    [&row] { row.Step(1); });
  next.SetLiteral("▶");
  row.prev_ = prev.HandleAs<UIButton>();
  row.next_ = next.HandleAs<UIButton>();
  return row;
}

void UIConfigChoiceRow::Step(int dir) {
  if (!enabled_ || !source_.index || !source_.count || !source_.on_change) return;
  const int count = source_.count();
  const int now = source_.index();
  // The inner max keeps the upper bound from falling below 0 when there are no values, since clamp
  // needs ordered bounds. With 3 values at index 2, a step of +1 stays at 2 and on_change is not
  // called.
  const int to = std::clamp(now + dir, 0, std::max(0, count - 1));
  if (to != now) source_.on_change(to);
}

std::string UIConfigChoiceRow::ShownValue() const {
  return source_.text && source_.index ? source_.text(source_.index()) : "";
}

void UIConfigChoiceRow::Update() {
  const int count = source_.count ? source_.count() : 0;
  const int index = source_.index ? source_.index() : 0;
  // The arrows follow the current index each frame: at index 0 of 3 only the next arrow works, at
  // index 2 only the previous one. Without a count callback the count is 0 and both are off.
  if (UIButton* b = prev_.Get()) b->SetInteractable(enabled_ && index > 0);
  if (UIButton* b = next_.Get()) b->SetInteractable(enabled_ && index + 1 < count);
}

void UIConfigChoiceRow::DrawControl(engine::DrawContext& context, const engine::Rect& area) {
  if (context.text == nullptr) return;
  context.text->Draw(context.renderer, ShownValue(), {area.x + area.w * 0.5f, area.y + area.h * 0.5f},
                     Text(ui_style::kBodySize, enabled_ ? ui_style::kInk : kDisabledInk, context.alpha,
                          engine::TextAlign::Center));
}

// ---- Switch -------------------------------------------------------------------------------

UIConfigSwitchRow& UIConfigSwitchRow::Create(engine::GameObject& parent, const std::string& name,
                                             const std::string& label_key, engine::Vec2 position,
                                             std::function<bool()> value, std::function<void(bool)> on_change) {
  engine::GameObject& o = RowObject(parent, name, position);
  UIConfigSwitchRow& row = o.AddComponent<UIConfigSwitchRow>();
  row.label_key_ = label_key;
  row.value_ = std::move(value);
  row.on_change_ = std::move(on_change);
  ControlObject(o, name, kControlWidth);
  return row;
}

void UIConfigSwitchRow::Step(int dir) {
  if (!enabled_ || !value_ || !on_change_) return;
  // The direction names the wanted state instead of flipping it: right means on, left means off,
  // and repeating the same direction changes nothing. Activate is the one that flips.
  const bool want = dir > 0;
  if (value_() != want) on_change_(want);
}

void UIConfigSwitchRow::Activate() {
  if (enabled_ && value_ && on_change_) on_change_(!value_());
}

std::string UIConfigSwitchRow::ShownValue() const { return DB::Text(value_ && value_() ? "Config_On" : "Config_Off"); }

void UIConfigSwitchRow::Update() {
  const engine::InputState& in = input();
  // Relies on the control object being the row's first child, as Create leaves it. A child added
  // ahead of it would take over the hit test and the switch would stop answering taps.
  const engine::GameObject* control = object().children().empty() ? nullptr : object().children().front();
  const bool over = enabled_ && control != nullptr && world().HitTest(in.pointer_position()) == control;
  if (in.pointer_down() && over) pressed_ = true;
  // A tap counts only if it was pressed and released over the control. Any release clears the
  // press, so one that ends elsewhere cannot fire on a later release.
  if (in.pointer_up()) {
    if (pressed_ && over) Activate();
    pressed_ = false;
  }
}

void UIConfigSwitchRow::DrawControl(engine::DrawContext& context, const engine::Rect& area) {
  const bool on = value_ && value_();
  const engine::Rect pill{area.x + area.w * 0.5f - 70.0f, area.y + area.h * 0.5f - 26.0f, 140.0f, 52.0f};
  const engine::Color fill = !enabled_ ? kTrack : on ? ui_style::kButton : engine::Color{180, 172, 180, 255};
  context.renderer.FillRoundedRect(pill, 26.0f, fill.Faded(context.alpha));
  // The knob's centre sits 26 units from the pill's end, the radius of its round cap, which leaves
  // an even margin of 5 around the knob's radius of 21.
  const float knob_x = on ? pill.x + pill.w - 26.0f : pill.x + 26.0f;
  context.renderer.FillCircle({knob_x, pill.y + 26.0f}, 21.0f, engine::Color::White().Faded(context.alpha));
  if (context.text == nullptr) return;
  context.text->Draw(context.renderer, ShownValue(), {pill.x + pill.w + 28.0f, area.y + area.h * 0.5f},
                     Text(ui_style::kBodySize - 4, enabled_ ? ui_style::kInk : kDisabledInk, context.alpha,
                          engine::TextAlign::Left));
}

// ---- Slider -------------------------------------------------------------------------------

UIConfigSliderRow& UIConfigSliderRow::Create(engine::GameObject& parent, const std::string& name,
                                             const std::string& label_key, engine::Vec2 position,
                                             std::function<float()> value, std::function<void(float)> on_change) {
  engine::GameObject& o = RowObject(parent, name, position);
  UIConfigSliderRow& row = o.AddComponent<UIConfigSliderRow>();
  row.label_key_ = label_key;
  row.value_ = std::move(value);
  row.on_change_ = std::move(on_change);
  // The tappable area is the track with room for the knob at both ends.
  ControlObject(o, name, kControlWidth - 120.0f);
  return row;
}

engine::Rect UIConfigSliderRow::TrackRect() const {
  const engine::Rect area = ControlRect();
  // Of the 570 units the track takes 390, from x 500 to 890 within the row. The tappable area made
  // in Create runs from 470 to 920, so 30 units remain at each end, and the percentage fits to the
  // right.
  return {area.x + 30.0f, area.y + area.h * 0.5f - 6.0f, area.w - 180.0f, 12.0f};
}

void UIConfigSliderRow::SetFromPointer(float x) {
  const engine::Rect t = TrackRect();
  // The max avoids dividing by zero on a track without width. Positions beyond the ends clamp: on
  // an unscaled row at x 0, a pointer at 695 gives (695 - 500) / 390 = 0.5, and one at 900 gives
  // 1.
  const float v = std::clamp((x - t.x) / std::max(1.0f, t.w), 0.0f, 1.0f);
  // Whole percents: what the row shows is what is stored.
  if (on_change_) on_change_(std::round(v * 100.0f) / 100.0f);
}

void UIConfigSliderRow::Step(int dir) {
  if (!enabled_ || !value_ || !on_change_) return;
  // Rounding to tenths after the step brings a dragged value back onto the grid: 0.37 stepped up
  // becomes 0.47 and then 0.5, stepped down 0.27 and then 0.3.
  const float v = std::clamp(std::round((value_() + 0.1f * static_cast<float>(dir)) * 10.0f) / 10.0f, 0.0f, 1.0f);
  on_change_(v);
}

std::string UIConfigSliderRow::ShownValue() const {
  // Rounds instead of truncating, so a float just below a whole percent does not show one less.
  return std::to_string(static_cast<int>(std::lround((value_ ? value_() : 0.0f) * 100.0f))) + "%";
}

void UIConfigSliderRow::Update() {
  const engine::InputState& in = input();
  const engine::GameObject* control = object().children().empty() ? nullptr : object().children().front();
  const bool over = enabled_ && control != nullptr && world().HitTest(in.pointer_position()) == control;
  // Only the start of a drag needs the pointer over the control; after that it may leave the row
  // and the value still follows its x.
  if (in.pointer_down() && over) dragging_ = true;
  // Runs before the drag is ended below, so the release position is still applied. on_change_ is
  // called on every such frame, even when the value is the same.
  if (dragging_ && (in.pointer_held() || in.pointer_down() || in.pointer_up())) SetFromPointer(in.pointer_position().x);
  if (in.pointer_up() || !in.pointer_held()) dragging_ = false;
}

void UIConfigSliderRow::DrawControl(engine::DrawContext& context, const engine::Rect& area) {
  const engine::Rect t = TrackRect();
  // Clamped for drawing so that the fill and the knob stay on the track whatever the callback
  // returns.
  const float v = std::clamp(value_ ? value_() : 0.0f, 0.0f, 1.0f);
  context.renderer.FillRoundedRect(t, 6.0f, kTrack.Faded(context.alpha));
  context.renderer.FillRoundedRect({t.x, t.y, t.w * v, t.h}, 6.0f, ui_style::kButton.Faded(context.alpha));
  context.renderer.FillCircle({t.x + t.w * v, t.y + t.h * 0.5f}, dragging_ ? 26.0f : 22.0f,
                              ui_style::kAccent.Faded(context.alpha));
  if (context.text == nullptr) return;
  context.text->Draw(context.renderer, ShownValue(), {area.x + area.w - 8.0f, area.y + area.h * 0.5f},
                     [&] {
                       engine::TextDrawOptions o = Text(ui_style::kBodySize - 4, ui_style::kInk, context.alpha,
                                                        engine::TextAlign::Left);
                       // Anchored at the right end, so the percent sign stays in place as the
                       // number goes from one digit to three.
                       o.pivot = {1.0f, 0.5f};
                       return o;
                     }());
}

}  // namespace alpenglow

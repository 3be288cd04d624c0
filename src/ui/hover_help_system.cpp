/*
 * Turns whatever the caller wants explained into panels, then measures, places and draws them as
 * one window. A Set call refreshes the companion's call counts, fills the content and records the
 * target. Update runs the content's clock and follows the pointer. LateUpdate takes over the
 * rectangles to keep off, measures again when the content's revision has moved on, and works out
 * the position. Draw uses the sizes and columns of that last layout, so it and Relayout must walk
 * the panels in the same order.
 */
#include "ui/hover_help_system.h"

#include "data/help_enums.h"
#include "ui/card_layers.h"
#include <algorithm>

#include "battle/player_status.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "ui/c_font_color.h"

namespace alpenglow {
namespace {

constexpr int kTitleSize = 30;
constexpr int kInfoSize = 26;
constexpr float kTextWidth = 520.0f;

// Relayout measures and Draw paints with these same options, so a change here keeps the panel size
// and its text in step.
engine::TextDrawOptions TitleOptions() {
  engine::TextDrawOptions o;
  o.size = kTitleSize;
  o.bold = true;
  o.max_width = kTextWidth;
  return o;
}

engine::TextDrawOptions InfoOptions() {
  engine::TextDrawOptions o;
  o.size = kInfoSize;
  o.max_width = kTextWidth;
  o.line_spacing = 1.1f;
  return o;
}

// Numbers of help texts carry the card's number colour, made for the light card face; in the
// dark window they are drawn light so they stay readable.
constexpr engine::Color kHelpNumberColour{255, 255, 255, 255};

struct DisplayPanel {
  std::string Title;
  std::string Info;
};

// Returns recoloured copies and leaves the content's own strings alone. Measuring and drawing both
// go through it, so they work on the same text.
DisplayPanel Display(const HoverHelpPanel& p) {
  return {CFontColor::Retinted(p.Title, CFontColor::Type::CardNumNormal, kHelpNumberColour),
          CFontColor::Retinted(p.Info, CFontColor::Type::CardNumNormal, kHelpNumberColour)};
}

}  // namespace

HoverHelpSystem* HoverHelpSystem::Inst() { return engine::LiveView<HoverHelpSystem>(); }

HoverHelpSystem& HoverHelpSystem::Create(engine::World& world) {
  engine::GameObject& o = world.CreateObject("UI_HoverHelp_Root");
  o.SetDrawOrder(card_layers::kHoverHelp);
  o.SetPivot({0.0f, 0.0f});
  return o.AddComponent<HoverHelpSystem>();
}

void HoverHelpSystem::Awake() { engine::ClaimLiveView(*this); }

void HoverHelpSystem::OnDestroy() { engine::ReleaseLiveView(*this); }

// Holds a handle instead of the pointer because the target may be destroyed while the help is
// open; Place asks the handle again each frame and copes with null.
void HoverHelpSystem::Target(engine::GameObject* iOffsetTarget, OffsetType iOffsetType) {
  target_ = iOffsetTarget != nullptr ? iOffsetTarget->handle() : engine::Handle<engine::GameObject>{};
  offset_type_ = iOffsetType;
}

// Must run before the content is filled, so that entries about calls are built from current
// figures. Without run data the earlier figures stay.
void HoverHelpSystem::RefreshCalls() {
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return;
  const PlayerStatus& ps = pd->GetPlayerStatus();
  content_.SetCompanionCalls({pd->Climb().IsFriend(), ps.HandChangeMax, ps.RestHandChange});
}

void HoverHelpSystem::Clear() {
  content_.Clear();
  Target(nullptr, OffsetType::Mouse);
}

void HoverHelpSystem::Set(const MstCardEntity& c, engine::GameObject* iOffsetTarget, OffsetType iOffsetType) {
  RefreshCalls();
  content_.SetCard(c);
  Target(iOffsetTarget, iOffsetType);
}

void HoverHelpSystem::Set(const MstGearEntity* g) {
  RefreshCalls();
  content_.SetGear(g);
  // Passing null drops the target of an earlier Set, which would otherwise still steer the
  // placement.
  Target(nullptr, OffsetType::Mouse);
}

void HoverHelpSystem::Set(const MstGearEntity* g, engine::GameObject* iOffsetTarget, OffsetType iOffsetType) {
  RefreshCalls();
  content_.SetGear(g);
  Target(iOffsetTarget, iOffsetType);
}

void HoverHelpSystem::Set(const MstAutoGearEntity* iAG) {
  RefreshCalls();
  content_.SetAutoGear(iAG);
  Target(nullptr, OffsetType::Mouse);
}

void HoverHelpSystem::Set(const MstEnemyAtkEntity& iAtk, int iEx1, int iStrength) {
  RefreshCalls();
  content_.SetHazard(iAtk, iEx1, iStrength);
  Target(nullptr, OffsetType::Mouse);
}

void HoverHelpSystem::Set(const std::string& iTitle, const std::string& iMain, engine::GameObject* iOffsetTarget,
                          OffsetType iOffsetType) {
  RefreshCalls();
  // An empty title is ignored: the help already shown keeps its text and its target.
  if (iTitle.empty()) return;
  content_.SetText(iTitle, iMain);
  Target(iOffsetTarget, iOffsetType);
}

void HoverHelpSystem::Set(HelpTextType iType, engine::GameObject* iOffsetTarget, OffsetType iOffsetType) {
  RefreshCalls();
  if (iType == HelpTextType::None) return;
  content_.SetType(iType);
  Target(iOffsetTarget, iOffsetType);
}

void HoverHelpSystem::Update() {
  // While a button or finger is down the stored point stays put. Pressed at x 100 and dragged to x
  // 300, it remains near 100 until the release frame makes it 300.
  const engine::InputState& in = input();
  // Touch: the finger's last lift; mouse: wherever it rests.
  if (in.pointer_up() || !in.pointer_held()) last_pointer_ = in.pointer_position();
  content_.Tick(time().delta);
}

void HoverHelpSystem::LateUpdate() {
  // Swapping before the clear hands this frame's rectangles to Place and leaves an empty list for
  // the next frame. Anything added after this point counts one frame later.
  keep_clear_.swap(keep_clear_next_);
  keep_clear_next_.clear();
  Relayout();
  Place();
}

void HoverHelpSystem::Relayout() {
  // Text is measured again only after a content change; the window can still move each frame,
  // since Place runs regardless.
  if (laid_out_revision_ == content_.Revision()) return;
  laid_out_revision_ = content_.Revision();
  engine::TextSystem* text = world().services().text;
  auto size_of = [&](const HoverHelpPanel& panel) {
    if (text == nullptr) return engine::Vec2{kTextWidth, 120.0f};
    const DisplayPanel p = Display(panel);
    return HoverHelpPanelSize(text->Measure(p.Title, TitleOptions()), text->Measure(p.Info, InfoOptions()));
  };
  main_sizes_.clear();
  sub_sizes_.clear();
  // Free panels are skipped, so sizes are packed: with panels 0 and 2 in use, panel 2 has its size
  // at index 1. Draw counts the same way.
  for (const HoverHelpPanel& p : content_.Main()) {
    if (!p.IsFree()) main_sizes_.push_back(size_of(p));
  }
  for (const HoverHelpPanel& p : content_.Sub()) {
    if (!p.IsFree()) sub_sizes_.push_back(size_of(p));
  }
  columns_ = HoverHelpLayout(main_sizes_, sub_sizes_);
}

void HoverHelpSystem::Place() {
  HoverHelpPlacementInput in;
  in.Type = offset_type_;
  in.Pointer = last_pointer_;
  engine::GameObject* t = target_.Get();
  // A target counts if it has no parent or its parent is active in the hierarchy; its own active
  // state is not asked for.
  in.HasTarget = t != nullptr && (t->parent() == nullptr || t->parent()->active_in_hierarchy());
  if (t != nullptr) in.Target = t->WorldRect();
  in.TotalSize = columns_.TotalSize;
  in.ShowOffset = ShowOffset;
  in.Current = position_;
  in.KeepClear = keep_clear_;
  position_ = HoverHelpPlace(in);
}

float HoverHelpSystem::SubPanelAlpha(float iElapsed) const { return std::clamp(Alpha.Evaluate(iElapsed), 0.0f, 1.0f); }

void HoverHelpSystem::Draw(engine::DrawContext& context) {
  if (!content_.Visible()) return;
  const engine::Color back = CFontColor::ColorOf(CFontColor::Type::HelpWindow);
  auto draw_panel = [&](const HoverHelpPanel& panel, engine::Vec2 at, engine::Vec2 size, float alpha) {
    const DisplayPanel p = Display(panel);
    const engine::Rect r{position_.x + at.x, position_.y + at.y, size.x, size.y};
    context.renderer.FillRoundedRect({r.x + 3, r.y + 5, r.w, r.h}, 12.0f, engine::Color{0, 0, 0, 70}.Faded(alpha));
    context.renderer.FillRoundedRect(r, 12.0f, back.Faded(alpha));
    context.renderer.DrawRoundedRect(r, 12.0f, engine::Color{255, 255, 255, 40}.Faded(alpha), 2.0f);
    if (context.text == nullptr) return;
    engine::TextDrawOptions title = TitleOptions();
    title.alpha = alpha;
    engine::TextDrawOptions info = InfoOptions();
    info.alpha = alpha;
    // The title is measured once more because its wrapped height decides how far down the body
    // starts.
    const engine::Vec2 ts = context.text->Measure(p.Title, title);
    context.text->Draw(context.renderer, p.Title, {r.x + 20.0f, r.y + 15.0f}, title);
    context.text->Draw(context.renderer, p.Info, {r.x + 20.0f, r.y + 15.0f + HoverHelpTextOffsetY(ts)}, info);
  };
  // k counts the panels in use, not their slots. The size test skips panels that were added after
  // the last layout; they appear once LateUpdate has placed them.
  size_t k = 0;
  for (const HoverHelpPanel& p : content_.Main()) {
    if (p.IsFree() || k >= columns_.MainPos.size()) continue;
    draw_panel(p, columns_.MainPos[k], main_sizes_[k], context.alpha);
    ++k;
  }
  k = 0;
  for (const HoverHelpPanel& p : content_.Sub()) {
    if (p.IsFree() || k >= columns_.SubPos.size()) continue;
    // Sub panels come in along their curve each time they show a new term.
    draw_panel(p, columns_.SubPos[k], sub_sizes_[k], context.alpha * SubPanelAlpha(p.Elapsed));
    ++k;
  }
}

}  // namespace alpenglow

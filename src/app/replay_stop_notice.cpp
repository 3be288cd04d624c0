/*
 * Builds and paints the notice for a stopped replay. Create makes a full-screen root that takes
 * the taps, puts a backdrop and a panel under it, and composes the body and detail strings once
 * from the stop's data. Draw lays out those stored strings and looks up only the title again.
 */
#include "app/replay_stop_notice.h"

#include "data/db.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "sim/replay_player.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {
namespace {

constexpr engine::Rect kStopPanel{360.0f, 340.0f, 1200.0f, 400.0f};

std::string ChoiceWords(const ReplayChoice& c) { return std::string(ReplayPlaceName(c.place)) + " " + c.name; }

}  // namespace

UIReplayStopNotice& UIReplayStopNotice::Create(engine::World& iWorld, const ReplayStop& iStop) {
  engine::GameObject& o = iWorld.CreateObject("UI_ReplayStopped");
  o.SetSize({1920.0f, 1080.0f});
  o.SetHitTarget(true);  // the climb below gets no taps
  o.SetDrawOrder(60000);
  engine::GameObject& backdrop = iWorld.CreateObject("Backdrop", &o);
  backdrop.SetSize({1920.0f, 1080.0f});
  backdrop.AddComponent<ModalBackdrop>();
  // The panel above the backdrop.
  engine::GameObject& panel = iWorld.CreateObject("Panel", &o);
  panel.SetSize({1920.0f, 1080.0f});
  UIReplayStopNotice& n = panel.AddComponent<UIReplayStopNotice>();
  const bool early = iStop.kind == ReplayStopKind::EndedEarly;
  n.body_key_ = early ? "Replay_EndedEarly" : "Replay_Stuck";
  // Argument 0 is the total for an early end, otherwise index + 1: index 4 of 10 fills in 5 and
  // 10. The arguments must be set before Msg::Get builds the body.
  Msg::Set(0, static_cast<int>(early ? iStop.total : iStop.index + 1));
  if (!early) Msg::Set(1, static_cast<int>(iStop.total));
  n.body_ = Msg::Get(DB::Text(n.body_key_));
  // The choice names are the file's own words: the same in both languages.
  if (!early) n.detail_ = ChoiceWords(iStop.expected);
  if (!iStop.offered.empty()) {
    std::string offered;
    for (const ReplayChoice& c : iStop.offered) offered += (offered.empty() ? "" : ", ") + ChoiceWords(c);
    // The slash only separates the expected choice from the offered ones; after an early end
    // detail_ is still empty here and starts with the label.
    n.detail_ += (n.detail_.empty() ? "" : "  /  ") + DB::Text("Replay_Offered") + " " + offered;
  }
  return n;
}

void UIReplayStopNotice::Draw(engine::DrawContext& c) {
  DrawWindowPanel(c.renderer, kStopPanel, c.alpha);
  // Without a text system the panel still appears, just without words.
  if (c.text == nullptr) return;
  const engine::TextDrawOptions title = WindowTitleText(c.alpha);
  const float mid = kStopPanel.x + kStopPanel.w * 0.5f;
  c.text->Draw(c.renderer, DB::Text("Replay_StoppedTitle"), {mid, kStopPanel.y + 70.0f}, title);
  engine::TextDrawOptions body = title;
  body.size = ui_style::kBodySize;
  body.bold = false;
  body.pivot = {0.5f, 0.0f};
  // The 1200 wide panel leaves 1080 for a line, 60 free on each side.
  body.max_width = kStopPanel.w - 120.0f;
  c.text->Draw(c.renderer, body_, {mid, kStopPanel.y + 130.0f}, body);
  if (detail_.empty()) return;
  engine::TextDrawOptions detail = body;
  detail.size = 24;
  detail.color = {110, 100, 120, 255};
  c.text->Draw(c.renderer, detail_, {mid, kStopPanel.y + 290.0f}, detail);
}

}  // namespace alpenglow

/*
 * Shows a text file as a scrolling modal panel. SetSourceFile keeps a path in the game context;
 * Create builds the window and loads that file once. ReadLines wraps long lines while reading, so
 * one vector entry is one row of fixed height. Scroll limits, the visible range and the scroll bar
 * therefore follow from the row count and one pixel offset, which Update moves and Draw reads.
 */
#include "ui/config/ui_licence_window.h"

#include <algorithm>
#include <fstream>

#include "core/game_context.h"
#include "core/log.h"
#include "data/db.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "ui/binder.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {
namespace {

constexpr engine::Rect kPanel{180.0f, 60.0f, 1560.0f, 960.0f};
constexpr engine::Rect kTextArea{230.0f, 150.0f, 1460.0f, 720.0f};

// The game's notices file, kept by the context it was set in (the game's), seen by its worlds.
struct LicenceSource {
  std::string path;
};

// The static empty string gives the returned reference something lasting to bind to when no
// surrounding context holds a path.
const std::string& Source() {
  static const std::string kNone;
  const LicenceSource* s = GameContext::FindAround<LicenceSource>();
  return s != nullptr ? s->path : kNone;
}

// Cuts a line at spaces so that no piece is longer than `columns` characters (bytes of UTF-8
// never split: a piece without a space is cut at a character start).
void Wrap(const std::string& line, size_t columns, std::vector<std::string>& out) {
  std::string rest = line;
  while (rest.size() > columns) {
    // The search may land on index `columns` itself, so with 100 columns a space at index 100
    // still gives a full piece of 100 bytes.
    size_t cut = rest.rfind(' ', columns);
    if (cut == std::string::npos || cut == 0) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back over them: a
      // three-byte character starting at 99 moves the cut from 100 to 99.
      cut = columns;
      while (cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) --cut;
      // A cut of zero would remove nothing from the rest and the loop would not end, so such bytes
      // are cut at the full width.
      if (cut == 0) cut = columns;
    }
    out.push_back(rest.substr(0, cut));
    rest = rest.substr(cut + (rest[cut] == ' ' ? 1 : 0));
  }
  // An empty line arrives here unchanged and is stored as an empty piece, which keeps blank rows
  // in the text.
  out.push_back(rest);
}

}  // namespace

void UILicenceWindow::SetSourceFile(std::string path) { GameContext::Current().Get<LicenceSource>().path = std::move(path); }
const std::string& UILicenceWindow::SourceFile() { return Source(); }

// The old lines are dropped even when opening fails, and a file without any line counts as
// unreadable. Binary mode leaves the carriage return of CRLF endings in place, hence the trimming
// by hand.
bool UILicenceWindow::ReadLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Tabs become spaces before wrapping because Wrap cuts at spaces only.
    std::replace(line.begin(), line.end(), '\t', ' ');
    Wrap(line, kWrapColumns, lines);
  }
  return !lines.empty();
}

UILicenceWindow* UILicenceWindow::Create(engine::GameObject& parent) {
  engine::World& w = parent.world();
  engine::GameObject& root = w.CreateObject("UI_LicenceWindow", &parent);
  root.SetSize(engine::kReferenceSize);
  root.SetHitTarget(true);  // the window under it gets no taps
  root.AddComponent<Binder>();
  root.AddComponent<ModalBackdrop>();
  UILicenceWindow& l = root.AddComponent<UILicenceWindow>();
  l.Load();
  UIButton& close = UIButton::Create(root, "ButtonLicenceClose", "Config_Close",
                                     {kPanel.x + kPanel.w * 0.5f, kPanel.y + kPanel.h - 62.0f}, {300.0f, 84.0f},
                                     [&l] { l.Close(); });
  close.SetColors(ui_style::kAccent, {246, 140, 126, 255});
  return &l;
}

void UILicenceWindow::Load() {
  readable_ = ReadLines(Source(), lines_);
  if (!readable_) Log::Error("licences: cannot read " + (Source().empty() ? std::string("(no file set)") : Source()));
}

// 100 rows make 3000 pixels, less the 720 in view gives 2280; up to 24 rows fit and give 0.
float UILicenceWindow::MaxScroll() const {
  return std::max(0.0f, static_cast<float>(lines_.size()) * kLineHeight - kTextArea.h);
}

void UILicenceWindow::ScrollBy(float pixels) { scroll_ = std::clamp(scroll_ + pixels, 0.0f, MaxScroll()); }

void UILicenceWindow::Close() { world().Destroy(&object()); }

void UILicenceWindow::Update() {
  const engine::InputState& in = input();
  if (in.key_down("Escape")) {
    Close();
    return;
  }
  ScrollBy(-in.wheel() * kLineHeight * 3.0f);
  if (in.key_down("Down")) ScrollBy(kLineHeight * 3.0f);
  if (in.key_down("Up")) ScrollBy(-kLineHeight * 3.0f);
  // A page is one row short of the area, 690 pixels, so one row stays in view as a landmark.
  if (in.key_down("PageDown") || in.key_down("Right")) ScrollBy(kTextArea.h - kLineHeight);
  if (in.key_down("PageUp") || in.key_down("Left")) ScrollBy(-(kTextArea.h - kLineHeight));
  if (in.key_down("Home")) scroll_ = 0.0f;
  if (in.key_down("End")) scroll_ = MaxScroll();
  const engine::Vec2 p = in.pointer_position();
  // A drag has to start inside the text but goes on outside it until the pointer is released.
  if (in.pointer_down() && kTextArea.Contains(p)) {
    dragging_ = true;
    drag_y_ = p.y;
  }
  if (dragging_ && in.pointer_held()) {
    ScrollBy(drag_y_ - p.y);
    drag_y_ = p.y;
  }
  if (!in.pointer_held()) dragging_ = false;
}

void UILicenceWindow::Draw(engine::DrawContext& c) {
  DrawWindowPanel(c.renderer, kPanel, c.alpha);
  if (c.text == nullptr) return;
  const engine::TextDrawOptions title = WindowTitleText(c.alpha);
  c.text->Draw(c.renderer, DB::Text("Config_LicenseTitle"), {kPanel.x + kPanel.w * 0.5f, kPanel.y + 50.0f}, title);

  engine::TextDrawOptions body;
  body.size = 22;
  body.color = ui_style::kInk;
  body.alpha = c.alpha;
  if (!readable_) {
    body.max_width = kTextArea.w;
    Msg::Set(0, Source());
    c.text->Draw(c.renderer, Msg::Get(DB::Text("Config_LicenseMissing")), {kTextArea.x, kTextArea.y}, body);
    return;
  }
  // Only the lines in view are laid out.
  c.renderer.PushClip(kTextArea);
  // At scroll 45 the first row is 1, drawn 15 pixels above the area and clipped. The two extra
  // rows cover the partly visible ones at both edges.
  const int first = std::max(0, static_cast<int>(scroll_ / kLineHeight));
  const int last = std::min(static_cast<int>(lines_.size()), first + static_cast<int>(kTextArea.h / kLineHeight) + 2);
  for (int i = first; i < last; ++i) {
    const float y = kTextArea.y + static_cast<float>(i) * kLineHeight - scroll_;
    const std::string& line = lines_[static_cast<size_t>(i)];
    if (line.empty()) continue;
    body.bold = line.rfind("== ", 0) == 0;
    c.text->Draw(c.renderer, line, {kTextArea.x, y}, body);
  }
  c.renderer.PopClip();
  // Where in the text the view is.
  const float max = MaxScroll();
  if (max > 0.0f) {
    const engine::Rect track{kTextArea.x + kTextArea.w + 16.0f, kTextArea.y, 10.0f, kTextArea.h};
    // With 100 rows the share is 720 / 3000 = 0.24, a thumb of about 173 pixels. The minimum of 40
    // keeps it visible in long texts, and the travel below uses the remaining track so it ends
    // flush at the bottom.
    const float share = kTextArea.h / (kTextArea.h + max);
    const float h = std::max(40.0f, track.h * share);
    const float y = track.y + (track.h - h) * (scroll_ / max);
    c.renderer.FillRoundedRect(track, 5.0f, engine::Color{210, 204, 196, 255}.Faded(c.alpha));
    c.renderer.FillRoundedRect({track.x, y, track.w, h}, 5.0f, ui_style::kButton.Faded(c.alpha));
  }
}

}  // namespace alpenglow

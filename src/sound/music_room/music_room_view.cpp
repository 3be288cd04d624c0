/*
 * Builds the music room's interface from plain objects, buttons and small drawing components, and
 * wires it to UIMusicPlayer. State stays in the player: the panel, entries and icons ask it
 * through a handle or callbacks whenever they draw, so nothing here has to be refreshed when the
 * track changes. Input goes the other way, from a tap through a closure to a player method. The
 * closures hold handles rather than pointers and check them on use, so a destroyed player or sheet
 * turns them into harmless no-ops or default values.
 */
#include "sound/music_room/music_room_view.h"

#include <cmath>

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "shell/util.h"
#include "sound/music_room/ui_bgm_change.h"
#include "sound/music_room/ui_music_player.h"
#include "sound/music_room/ui_music_room.h"
#include "sound/sound_manager.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// The panel spans x 1140 to 1840 and y 90 to 990. Positions inside it are measured from its top
// left corner.
constexpr Vec2 kPanelAt{1140.0f, 90.0f};
constexpr Vec2 kPanelSize{700.0f, 900.0f};

// The paper panel with the room's name and the now-playing line.
class MusicRoomPanel : public engine::Component {
 public:
  engine::Handle<UIMusicPlayer> player;
  void Draw(engine::DrawContext& c) override {
    const Rect r = object().WorldRect();
    DrawWindowPanel(c.renderer, r, c.alpha);
    // The panel itself is drawn even without a text system; everything after this needs one or
    // belongs to the text.
    if (c.text == nullptr) return;
    engine::TextDrawOptions opt;
    opt.size = ui_style::kTitleSize;
    opt.color = ui_style::kInk;
    opt.alpha = c.alpha;
    opt.align = engine::TextAlign::Center;
    opt.pivot = {0.5f, 0.5f};
    c.text->Draw(c.renderer, DB::Text("WorldMap_MusicRoom"), {r.x + r.w * 0.5f, r.y + 70.0f}, opt);
    UIMusicPlayer* p = player.Get();
    if (p == nullptr) return;
    // The now-playing line, with a small note before it while a track plays.
    opt.size = 30;
    opt.max_width = r.w - 120.0f;
    const Vec2 at{r.x + r.w * 0.5f, r.y + 300.0f};
    if (!p->now_playing().empty()) c.text->Draw(c.renderer, p->now_playing(), at, opt);
    if (p->playing()) {
      // The sine moves the note up to 4 units either way around the text line.
      const float bob = std::sin(static_cast<float>(time().time) * 4.0f) * 4.0f;
      const Vec2 n{r.x + 44.0f, at.y + bob};
      c.renderer.FillCircle(n, 9.0f, ui_style::kAccent.Faded(c.alpha));
      c.renderer.DrawLine({n.x + 8.0f, n.y}, {n.x + 8.0f, n.y - 30.0f}, ui_style::kAccent.Faded(c.alpha), 3.0f);
    }
    opt.size = 26;
    opt.color = ui_style::kPanelEdge;
    c.text->Draw(c.renderer, DB::Text("MusicRoom_BattleMusic"), {r.x + r.w * 0.5f, r.y + 560.0f}, opt);
  }
};

// The dim sheet with every entry, over the scene while the drop-down is open.
class MusicListSheet : public engine::Component {
 public:
  void Draw(engine::DrawContext& c) override {
    c.renderer.FillRect(engine::kReferenceScreen, ui_style::kBackdrop.Faded(c.alpha));
    DrawWindowPanel(c.renderer, object().WorldRect(), c.alpha);
  }
};

GameObject& Place(engine::World& w, GameObject& parent, const char* name, Vec2 at, Vec2 size) {
  GameObject& o = w.CreateObject(name, &parent);
  o.SetLocalPosition(at);
  o.SetSize(size);
  // The centre pivot makes `at` the middle of the object, not its corner.
  o.SetPivot({0.5f, 0.5f});
  return o;
}

UIButton& IconButton(engine::World& w, GameObject& parent, const char* name, float x, MusicIcon::Kind kind,
                     std::function<void()> action, std::function<int()> sprite) {
  UIButton& b = UIButton::Create(parent, name, "", {x, 400.0f}, {104.0f, 92.0f}, std::move(action));
  // The button's own text is a blank, which leaves its face to the icon placed on top at the same
  // size.
  b.SetLiteral(" ");
  MusicIcon& icon = Place(w, b.object(), "Icon", {0.0f, 0.0f}, {104.0f, 92.0f}).AddComponent<MusicIcon>();
  icon.kind = kind;
  icon.sprite = std::move(sprite);
  return b;
}

}  // namespace

void MusicListEntry::Update() {
  const engine::InputState& in = input();
  hover_ = world().HitTest(in.pointer_position()) == &object();
  // A tap must both begin and end on this entry. Sliding off before release cancels it, and
  // sliding on from elsewhere does nothing.
  if (in.pointer_down() && hover_) pressed_ = true;
  if (in.pointer_up()) {
    const bool tapped = pressed_ && hover_;
    // Cleared on release wherever the pointer is, so an abandoned press cannot count towards a
    // later tap.
    pressed_ = false;
    if (tapped && on_tap) {
      auto action = on_tap;  // the action may close the sheet this entry is on
      action();
    }
  }
}

void MusicListEntry::Draw(engine::DrawContext& c) {
  const Rect r = object().WorldRect();
  // An entry without a `chosen` callback is treated as not chosen.
  const bool is_chosen = chosen && chosen();
  if (is_chosen || hover_) {
    c.renderer.FillRoundedRect(r, 10.0f, (is_chosen ? ui_style::kButton : Color{46, 84, 128, 60}).Faded(c.alpha));
  }
  if (c.text == nullptr || !text) return;
  engine::TextDrawOptions opt;
  opt.size = size;
  opt.color = is_chosen ? ui_style::kButtonText : ui_style::kInk;
  opt.alpha = c.alpha;
  opt.align = engine::TextAlign::Left;
  opt.pivot = {0.0f, 0.5f};
  // Leaves 14 units at each side: 542 for the 570-wide entries of the sheet.
  opt.max_width = r.w - 28.0f;
  c.text->Draw(c.renderer, text(), {r.x + 14.0f, r.y + r.h * 0.5f}, opt);
}

void MusicIcon::Draw(engine::DrawContext& c) {
  const Rect r = object().WorldRect();
  const Vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  // Prev and Next are given no sprite callback and use 0, which leaves them unlit.
  const int s = sprite ? sprite() : 0;
  // The lit picture in the pink of the last light; the other in the button's white.
  const bool lit = (kind == Kind::Play && s == 0) || (kind == Kind::Stop && s == 1) || (kind == Kind::Loop && s > 0);
  const Color ink = (lit ? ui_style::kAccent : ui_style::kButtonText).Faded(c.alpha);
  switch (kind) {
    case Kind::Play:
      c.renderer.FillTriangle({m.x - 14.0f, m.y - 20.0f}, {m.x - 14.0f, m.y + 20.0f}, {m.x + 20.0f, m.y}, ink);
      break;
    case Kind::Stop:
      c.renderer.FillRect({m.x - 16.0f, m.y - 16.0f, 32.0f, 32.0f}, ink);
      break;
    case Kind::Prev:
    case Kind::Next: {
      // Mirrors the shape. For Next the triangles cover -22 to -2 and -2 to 18 around the middle,
      // with the bar from 18 to 22; for Prev the bar lies from -22 to -18.
      const float d = kind == Kind::Next ? 1.0f : -1.0f;
      for (float off : {-12.0f, 8.0f}) {
        const float x = m.x + off * d;
        c.renderer.FillTriangle({x - 10.0f * d, m.y - 16.0f}, {x - 10.0f * d, m.y + 16.0f}, {x + 10.0f * d, m.y}, ink);
      }
      c.renderer.FillRect({kind == Kind::Next ? m.x + 18.0f : m.x - 22.0f, m.y - 16.0f, 4.0f, 32.0f}, ink);
      break;
    }
    case Kind::Loop: {
      // Two arrows round a loop; a "1" inside for one track, a slash through it for none.
      const float rad = 20.0f;
      std::vector<Vec2> arc;
      for (int i = 0; i <= 20; ++i) {
        // Twenty segments run from 0.4 to 5.8 radians, leaving a gap of about 0.88 so the loop
        // stays open for the arrowhead.
        const float a = 0.4f + static_cast<float>(i) / 20.0f * 5.4f;
        arc.push_back({m.x + std::cos(a) * rad, m.y + std::sin(a) * rad});
      }
      for (size_t i = 1; i < arc.size(); ++i) c.renderer.DrawLine(arc[i - 1], arc[i], ink, 4.0f);
      const Vec2 tip = arc.back();
      c.renderer.FillTriangle({tip.x - 2.0f, tip.y - 9.0f}, {tip.x + 10.0f, tip.y + 1.0f}, {tip.x - 4.0f, tip.y + 8.0f}, ink);
      // Value 2 adds the "1" and value 0 the slash; 1 shows the bare loop.
      if (s == 2 && c.text != nullptr) {
        engine::TextDrawOptions opt;
        opt.size = 22;
        opt.color = ui_style::kAccent;
        opt.alpha = c.alpha;
        opt.pivot = {0.5f, 0.5f};
        c.text->Draw(c.renderer, "1", m, opt);
      }
      if (s == 0) c.renderer.DrawLine({m.x - 24.0f, m.y + 24.0f}, {m.x + 24.0f, m.y - 24.0f}, ink, 4.0f);
      break;
    }
  }
}

void BuildMusicRoomView(engine::World& w, UIMusicPlayer& player) {
  GameObject* ui = Util::GetUIRoot();
  if (ui == nullptr) return;
  // Copied into the closures below, which may outlive the player.
  engine::Handle<UIMusicPlayer> p = player.HandleAs<UIMusicPlayer>();
  GameObject& panel = w.CreateObject("UIMusicPlayer", ui);
  panel.SetLocalPosition(kPanelAt);
  panel.SetSize(kPanelSize);
  panel.SetPivot({0.0f, 0.0f});  // children stand from its top left
  panel.AddComponent<MusicRoomPanel>().player = p;
  const float cx = kPanelSize.x * 0.5f;

  // The sheet of every track, hidden until the drop-down opens.
  GameObject& sheet = w.CreateObject("MusicList", ui);
  sheet.SetDrawOrder(20000);
  sheet.SetLocalPosition({60.0f, 70.0f});
  sheet.SetSize({1800.0f, 940.0f});
  sheet.SetPivot({0.0f, 0.0f});
  sheet.SetHitTarget(true);
  sheet.AddComponent<MusicListSheet>();
  engine::Handle<GameObject> sheet_h = sheet.handle();
  const MstCard* data = DB::Data();
  const int n = data != nullptr ? static_cast<int>(data->MusicRoom.size()) : 0;
  // Rounds up so three columns are enough: 20 tracks give 7 rows, filled as 7, 7 and 6. With no
  // tracks rows is 0, but the loop that divides by it does not run.
  const int rows = (n + 2) / 3;
  for (int i = 0; i < n; ++i) {
    // Fills column by column: with 7 rows, index 8 lands in column 1, row 1, centred at x 900 and
    // y 134. The steps of 590 and 64 leave gaps of 20 and 8 between entries.
    const int col = i / rows, row = i % rows;
    GameObject& e = Place(w, sheet, ("MusicEntry" + std::to_string(i + 1)).c_str(),
                          {310.0f + col * 590.0f, 70.0f + row * 64.0f}, {570.0f, 56.0f});
    e.SetHitTarget(true);
    MusicListEntry& entry = e.AddComponent<MusicListEntry>();
    entry.text = [p, i] {
      UIMusicPlayer* pl = p.Get();
      // The number of entries was fixed from the database at build time, while the player's list
      // is read at each draw, so the index is checked.
      return pl != nullptr && i < static_cast<int>(pl->entries().size()) ? pl->entries()[static_cast<size_t>(i)] : "";
    };
    entry.chosen = [p, i] { return p.Get() != nullptr && p.Get()->shown_entry() == i; };
    // The pick reaches the player first; the sheet is then hidden even if the player is gone.
    entry.on_tap = [p, i, sheet_h] {
      if (UIMusicPlayer* pl = p.Get()) pl->OnListPicked(i);
      if (GameObject* s = sheet_h.Get()) s->SetActive(false);
    };
  }
  // Hidden last, once its entries are in place.
  sheet.SetActive(false);

  // The drop-down's head: the chosen entry; a tap opens the sheet.
  GameObject& head = Place(w, panel, "DropdownMusics", {cx, 190.0f}, {600.0f, 72.0f});
  head.SetHitTarget(true);
  MusicListEntry& h = head.AddComponent<MusicListEntry>();
  h.size = 30;
  h.text = [p] {
    UIMusicPlayer* pl = p.Get();
    // Shows a dash when the player is gone or its shown entry lies outside the list.
    if (pl == nullptr || pl->shown_entry() < 0 || pl->shown_entry() >= static_cast<int>(pl->entries().size())) return std::string("—");
    return pl->entries()[static_cast<size_t>(pl->shown_entry())];
  };
  // Gives the head the filled look of a chosen entry at all times.
  h.chosen = [] { return true; };
  h.on_tap = [sheet_h] {
    if (GameObject* s = sheet_h.Get()) s->SetActive(true);
  };

  // Wraps a player method without arguments into a handle-checked action. StopBGM takes a fade, so
  // the stop button has its own lambda.
  auto with = [p](void (UIMusicPlayer::*f)()) {
    return [p, f] {
      if (UIMusicPlayer* pl = p.Get()) (pl->*f)();
    };
  };
  // The five buttons stand 124 apart around the panel's middle, at x 102, 226, 350, 474 and 598;
  // at 104 wide that leaves 20 between them.
  IconButton(w, panel, "ButtonPrev", cx - 248.0f, MusicIcon::Kind::Prev, with(&UIMusicPlayer::PrevBGM), {});
  // Without a player the fallback is 1, the unlit play picture; stop and loop fall back to 0 for
  // the same reason.
  IconButton(w, panel, "ButtonPlay", cx - 124.0f, MusicIcon::Kind::Play, with(&UIMusicPlayer::PlayBGM),
             [p] { return p.Get() != nullptr ? p.Get()->play_sprite() : 1; });
  IconButton(w, panel, "ButtonStop", cx, MusicIcon::Kind::Stop,
             [p] {
               if (UIMusicPlayer* pl = p.Get()) pl->StopBGM(UIMusicPlayer::kStopFade);
             },
             [p] { return p.Get() != nullptr ? p.Get()->stop_sprite() : 0; });
  IconButton(w, panel, "ButtonNext", cx + 124.0f, MusicIcon::Kind::Next, with(&UIMusicPlayer::NextBgmForce), {});
  IconButton(w, panel, "ButtonLoop", cx + 248.0f, MusicIcon::Kind::Loop, with(&UIMusicPlayer::SwitchLoopBGM),
             [p] { return p.Get() != nullptr ? p.Get()->loop_sprite() : 0; });

  // The battle music selector with its two arrows.
  GameObject& bgm = Place(w, panel, "UIBgmChange", {cx, 640.0f}, {620.0f, 84.0f});
  UIBgmChange& change = bgm.AddComponent<UIBgmChange>();
  engine::Handle<UIBgmChange> c = change.HandleAs<UIBgmChange>();
  // Centred 270 from the middle and 80 wide, each arrow ends exactly at the edge of the 620-wide
  // selector.
  UIButton::Create(bgm, "ButtonL", "", {-270.0f, 0.0f}, {80.0f, 76.0f}, [c] {
    SoundManager::Inst().PlaySe("PickCard");
    if (UIBgmChange* b = c.Get()) b->BgmDown();
  }).SetLiteral("<");
  UIButton::Create(bgm, "ButtonR", "", {270.0f, 0.0f}, {80.0f, 76.0f}, [c] {
    SoundManager::Inst().PlaySe("PickCard");
    if (UIBgmChange* b = c.Get()) b->BgmUp();
  }).SetLiteral(">");

  // Calls a static function, so this button needs no handle.
  UIButton::Create(panel, "MusicRoomBack", "MusicRoom_Back", {cx, 820.0f}, {420.0f, 88.0f}, [] { UIMusicRoom::AskExit(); });
}

}  // namespace alpenglow

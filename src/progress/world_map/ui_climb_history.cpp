/*
 * Shows the recorded climbs of one data folder in a modal window and starts their replays. Create
 * builds the window with its buttons and has Load fill climbs_ and stats_ once; the lists are not
 * read again while the window is open. Keys and buttons share the methods that change page_,
 * chosen_, deck_shown_ and notice_, and Draw picks what to paint from that state. Both lists
 * scroll by the same first_row_, so ShowPage resets it. Watch reaches the replay player through a
 * hook kept in the game context, which must have been set beforehand.
 */
#include "progress/world_map/ui_climb_history.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/game_context.h"
#include "core/log.h"
#include "data/card_names.h"
#include "data/db.h"
#include "data/enum_info.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "data/records.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "progress/replay/climb_recorder.h"
#include "ui/binder.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {
namespace {

// In reference units: the panel spans x 110 to 1810 and y 40 to 1040. The list inside it runs from
// x 170 to 1750, and both drawing and the tap test in Update use these list values.
constexpr engine::Rect kHistoryPanel{110.0f, 40.0f, 1700.0f, 1000.0f};
constexpr float kHistoryListX = 170.0f;
constexpr float kHistoryListY = 230.0f;
constexpr float kHistoryListW = 1580.0f;

// The game's way to watch a replay, one per context.
struct ClimbHistoryWatch {
  // Empty until SetWatchHook fills it; Watch tests for that before calling.
  UIClimbHistory::WatchHook hook;
};

// The history stores cards by enum name. A name that no longer parses, or has no card entry, is
// shown as stored, so an old record still gets a readable row.
std::string CardTitle(const std::string& name) {
  if (std::optional<Card::Type> t = ParseEnum<Card::Type>(name)) {
    if (const MstCardEntity* c = DB::Card(*t)) return c->GetName();
  }
  return name;
}

std::string GearTitle(const std::string& name) {
  if (std::optional<Gear::Type> t = ParseEnum<Gear::Type>(name)) {
    if (const MstGearEntity* g = DB::Gear(*t)) return g->GetName();
  }
  return name;
}

// Looked up by label directly, with no enum to parse; an unknown label is shown as it is.
std::string MountainTitle(const std::string& label) {
  const MstMountainEntity* m = DB::Mountain(label);
  return m != nullptr ? m->GetName() : label;
}

const char* OutcomeKey(ClimbOutcome o) {
  switch (o) {
    case ClimbOutcome::Cleared: return "History_Cleared";
    case ClimbOutcome::Lost: return "History_Lost";
    case ClimbOutcome::GaveUp: return "History_GaveUp";
  }
  // Reached only by a value outside the three cases, which then reads as a lost climb.
  return "History_Lost";
}

// The climber by the name the map's buttons show, else by the role.
std::string ClimberName(bool iCompanion) {
  const MstHelpEntity* name = DB::Help(iCompanion ? HelpTextType::FriendName : HelpTextType::PlayerName);
  if (name != nullptr && !name->GetName().empty()) return name->GetName();
  return DB::Text(iCompanion ? "History_Companion" : "History_Climber");
}

// Text starts from the window's own alpha so that it fades together with the panel. Callers change
// colour, pivot or width on the returned copy.
engine::TextDrawOptions HistoryText(const engine::DrawContext& c, int size, bool bold = false) {
  engine::TextDrawOptions o;
  o.size = size;
  o.bold = bold;
  o.color = ui_style::kInk;
  o.alpha = c.alpha;
  return o;
}

}  // namespace

// Replaces any earlier hook of the current context. Passing an empty one is allowed: Watch then
// reports that there is no player.
void UIClimbHistory::SetWatchHook(WatchHook iHook) { GameContext::Current().Get<ClimbHistoryWatch>().hook = std::move(iHook); }

// Everything hangs under one root object, so destroying that object in Close is enough. The button
// callbacks hold a reference to the component on the same root and must not be kept or called
// beyond its life.
UIClimbHistory* UIClimbHistory::Create(engine::GameObject& parent, const std::string& iDataFolder) {
  engine::World& w = parent.world();
  engine::GameObject& root = w.CreateObject("UI_ClimbHistory", &parent);
  root.SetSize(engine::kReferenceSize);
  root.SetHitTarget(true);  // the map under it gets no taps
  root.AddComponent<Binder>();
  root.AddComponent<ModalBackdrop>();
  UIClimbHistory& h = root.AddComponent<UIClimbHistory>();
  h.Load(iDataFolder);
  // The button row sits at 40 + 1000 - 62 = 978, below the list and the notice line.
  const float y = kHistoryPanel.y + kHistoryPanel.h - 62.0f;
  UIButton::Create(root, "HistoryClimbs", "History_Climbs", {330.0f, y}, {260.0f, 80.0f}, [&h] { h.ShowPage(Page::Climbs); });
  UIButton::Create(root, "HistoryCards", "History_Cards", {610.0f, y}, {260.0f, 80.0f}, [&h] { h.ShowPage(Page::Cards); });
  UIButton::Create(root, "HistoryDeck", "History_Deck", {engine::kReferenceCentre.x, y}, {380.0f, 80.0f}, [&h] { h.ToggleDeck(); });
  UIButton::Create(root, "HistoryWatch", "History_Watch", {1350.0f, y}, {360.0f, 80.0f}, [&h] { h.Watch(); });
  UIButton& close = UIButton::Create(root, "HistoryClose", "Config_Close", {1640.0f, y}, {200.0f, 80.0f}, [&h] { h.Close(); });
  close.SetColors(ui_style::kAccent, {246, 140, 126, 255});
  return &h;
}

// A problem does not stop the load: it is logged and put in notice_, and the lists are still
// filled from whatever history came back. The message slots must be set before Msg::Get builds the
// text. Slot 1 names the kept-aside copy, or the history path itself when no copy was made.
void UIClimbHistory::Load(const std::string& iDataFolder) {
  folder_ = iDataFolder;
  ClimbHistoryLoad load = LoadClimbHistory(iDataFolder);
  if (!load.problem.empty()) {
    Log::Error("Climb history: " + load.problem + (load.keptAside.empty() ? "" : "; kept aside as " + load.keptAside));
    Msg::Set(0, load.problem);
    Msg::Set(1, load.keptAside.empty() ? ClimbHistoryPathOf(iDataFolder) : load.keptAside);
    notice_ = Msg::Get(DB::Text("History_Damaged"));
  }
  stats_ = ComputeCardStats(load.history);
  // Reversed, so index 0 is the last record of the history and chosen_ starts there.
  climbs_.assign(load.history.climbs.rbegin(), load.history.climbs.rend());
}

// The scroll left by the other page means nothing here, so it restarts at 0. On the climbs page
// Choose then brings the chosen row back into view: with climb 14 chosen, the first row becomes 14
// - 10 + 1 = 5. The deck flag is left alone, so an open deck is still open on return.
void UIClimbHistory::ShowPage(Page p) {
  page_ = p;
  first_row_ = 0;
  if (p == Page::Climbs) Choose(chosen_);
}

// Clamps the index, so callers may step past either end, then scrolls just far enough to show the
// row. From first row 0, choosing 12 gives 12 - 10 + 1 = 3, which puts the climb on the last
// visible row. With no climbs it must return first, as the clamp would have an upper bound of -1.
void UIClimbHistory::Choose(int iIndex) {
  if (climbs_.empty()) return;
  chosen_ = std::clamp(iIndex, 0, static_cast<int>(climbs_.size()) - 1);
  if (chosen_ < first_row_) first_row_ = chosen_;
  if (chosen_ >= first_row_ + kRowsShown) first_row_ = chosen_ - kRowsShown + 1;
}

void UIClimbHistory::ToggleDeck() {
  if (climbs_.empty()) return;
  // The deck is drawn only on the climbs page, so its button also leads there from the cards.
  page_ = Page::Climbs;
  deck_shown_ = !deck_shown_;
}

// Checks the replay file, then hands its path to the hook. The window closes only when the hook
// accepts; after a refusal it stays open with the reason in notice_.
bool UIClimbHistory::Watch() {
  if (climbs_.empty()) return false;
  const ClimbRecord& r = climbs_[static_cast<size_t>(chosen_)];
  const std::string path = (std::filesystem::path(ReplayFolderOf(folder_)) / r.replay).string();
  std::error_code ec;
  // The error_code overload reports a missing or unreadable path as false instead of throwing. An
  // empty replay name means the climb has no replay, and the path would be just the folder.
  if (r.replay.empty() || !std::filesystem::is_regular_file(path, ec)) {
    notice_ = DB::Text("History_NoReplay");
    return false;
  }
  // Stays as the reason when there is no hook, or when the hook fails without writing its own.
  std::string error = "no replay player";
  // A copy, so the running function stays alive even if SetWatchHook replaces the stored one
  // during the call.
  const WatchHook watch = world().context().Get<ClimbHistoryWatch>().hook;
  if (watch && watch(path, error)) {
    // The climb plays under no window (a modal one would hold the battle); the map comes back
    // after it.
    Close();
    return true;
  }
  Msg::Set(0, error);
  notice_ = Msg::Get(DB::Text("History_WatchFailed"));
  return false;
}

void UIClimbHistory::Close() { world().Destroy(&object()); }

void UIClimbHistory::Update() {
  const engine::InputState& in = input();
  // Handled first, and with a return, so that no other key of the same frame acts on a closed
  // window.
  if (in.key_down("Escape")) {
    Close();
    return;
  }
  if (in.key_down("Left")) ShowPage(Page::Climbs);
  if (in.key_down("Right")) ShowPage(Page::Cards);
  // The wheel counts against the keys: a wheel value of -1 moves one row down, as Down does, and
  // both together move two. The cast drops fractions, so a wheel value of 0.5 moves nothing.
  const int step = (in.key_down("Down") ? 1 : 0) - (in.key_down("Up") ? 1 : 0) - static_cast<int>(in.wheel());
  if (page_ == Page::Climbs) {
    if (step != 0) Choose(chosen_ + step);
    if (in.key_down("Return")) ToggleDeck();
    // True means that Watch has closed the window, so the tap below must not be handled any more.
    if (in.key_down("Space") && Watch()) return;
    // A tap on a row chooses it.
    const engine::Vec2 p = in.pointer_position();
    if (in.pointer_down() && p.x >= kHistoryListX && p.x <= kHistoryListX + kHistoryListW && p.y >= kHistoryListY && !deck_shown_) {
      // The test above keeps the offset from being negative, so truncation gives the right row: a
      // tap at y 410 is (410 - 230) / 58 = 3.1, row 3. A tap below a short list but within the ten
      // rows goes to the last climb through the clamp in Choose.
      const int row = static_cast<int>((p.y - kHistoryListY) / kRowHeight);
      if (row >= 0 && row < kRowsShown) Choose(first_row_ + row);
    }
  } else if (step != 0) {
    // The cards page shows two rows more than kRowsShown, which must agree with the row count in
    // DrawCards. For 30 cards the last scroll position is 30 - 10 - 2 = 18; for 12 or fewer it is
    // 0.
    const int most = std::max(0, static_cast<int>(stats_.size()) - kRowsShown - 2);
    first_row_ = std::clamp(first_row_ + step, 0, most);
  }
}

void UIClimbHistory::Draw(engine::DrawContext& c) {
  DrawWindowPanel(c.renderer, kHistoryPanel, c.alpha);
  // Without a text system the panel alone is drawn; the page methods below rely on c.text being
  // set.
  if (c.text == nullptr) return;
  engine::TextDrawOptions title = HistoryText(c, ui_style::kTitleSize, true);
  title.pivot = {0.5f, 0.5f};
  title.align = engine::TextAlign::Center;
  const std::string heading = DB::Text("History_Title") + "  -  " + DB::Text(page_ == Page::Climbs ? "History_Climbs" : "History_Cards");
  c.text->Draw(c.renderer, heading, {kHistoryPanel.x + kHistoryPanel.w * 0.5f, kHistoryPanel.y + 50.0f}, title);
  engine::TextDrawOptions help = HistoryText(c, 22);
  help.color = {110, 100, 120, 255};
  help.pivot = {0.5f, 0.5f};
  help.align = engine::TextAlign::Center;
  c.text->Draw(c.renderer, DB::Text("History_Keys"), {kHistoryPanel.x + kHistoryPanel.w * 0.5f, kHistoryPanel.y + 100.0f}, help);
  // Tested before the page, because DrawDeck indexes climbs_ without a check of its own. With no
  // climbs both pages show this line.
  if (climbs_.empty()) {
    engine::TextDrawOptions body = HistoryText(c, ui_style::kBodySize);
    body.max_width = kHistoryListW;
    c.text->Draw(c.renderer, DB::Text("History_Empty"), {kHistoryListX, kHistoryListY}, body);
  } else if (page_ == Page::Cards) {
    DrawCards(c);
  } else if (deck_shown_) {
    DrawDeck(c);
  } else {
    DrawClimbs(c);
  }
  // Drawn last and on every page, at y 890, below the ten climb rows that end at 810.
  if (!notice_.empty()) {
    engine::TextDrawOptions n = HistoryText(c, 24, true);
    n.color = {170, 50, 40, 255};
    n.max_width = kHistoryListW;
    c.text->Draw(c.renderer, notice_, {kHistoryListX, kHistoryPanel.y + kHistoryPanel.h - 150.0f}, n);
  }
}

// Column positions, headings and cells are matched by index, so a new column needs an entry in
// each of the three arrays.
void UIClimbHistory::DrawClimbs(engine::DrawContext& c) {
  // Date, climber, mountain, level, result, height, score, rounds.
  static constexpr float kCols[] = {0.0f, 250.0f, 500.0f, 900.0f, 1040.0f, 1220.0f, 1360.0f, 1490.0f};
  static constexpr const char* kHeads[] = {"History_ColDate",   "History_ColClimber", "History_ColMountain",
                                           "History_ColLevel",  "History_ColResult",  "History_ColHeight",
                                           "History_ColScore",  "History_ColRounds"};
  engine::TextDrawOptions head = HistoryText(c, 24, true);
  for (size_t i = 0; i < std::size(kCols); ++i) c.text->Draw(c.renderer, DB::Text(kHeads[i]), {kHistoryListX + kCols[i], kHistoryListY - 40.0f}, head);
  engine::TextDrawOptions cell = HistoryText(c, 26);
  const int last = std::min(static_cast<int>(climbs_.size()), first_row_ + kRowsShown);
  for (int i = first_row_; i < last; ++i) {
    const ClimbRecord& r = climbs_[static_cast<size_t>(i)];
    const float y = kHistoryListY + static_cast<float>(i - first_row_) * kRowHeight;
    if (i == chosen_) {
      // The bar is six units shorter than the row pitch, which leaves a gap between rows. It
      // starts 16 units left of the text and still ends at the list's right edge.
      c.renderer.FillRoundedRect({kHistoryListX - 16.0f, y - 6.0f, kHistoryListW + 16.0f, kRowHeight - 6.0f}, 10.0f,
                                 ui_style::kGold.Faded(c.alpha));
    }
    // The record marks the companion as "Friend"; any other value is shown as the player's
    // climber.
    const std::string climber = ClimberName(r.climber == "Friend");
    const std::string cells[] = {r.date,
                                 climber,
                                 MountainTitle(r.mountain),
                                 std::to_string(r.challenge),
                                 DB::Text(OutcomeKey(r.result)),
                                 std::to_string(r.height) + " m",
                                 std::to_string(r.score),
                                 std::to_string(r.rounds)};
    for (size_t k = 0; k < std::size(kCols); ++k) c.text->Draw(c.renderer, cells[k], {kHistoryListX + kCols[k], y}, cell);
  }
  if (climbs_.size() > static_cast<size_t>(kRowsShown)) {
    // Counted from 1 for the reader: first row 5 of 23 climbs gives 6 and 23.
    Msg::Set(0, first_row_ + 1);
    Msg::Set(1, static_cast<int>(climbs_.size()));
    c.text->Draw(c.renderer, Msg::Get(DB::Text("History_Range")), {kHistoryListX, kHistoryListY + kRowsShown * kRowHeight + 4.0f},
                 HistoryText(c, 22));
  }
}

// Needs a valid chosen_, which Draw ensures by coming here only when there are climbs.
void UIClimbHistory::DrawDeck(engine::DrawContext& c) {
  const ClimbRecord& r = climbs_[static_cast<size_t>(chosen_)];
  engine::TextDrawOptions head = HistoryText(c, 30, true);
  c.text->Draw(c.renderer, r.date + "  " + MountainTitle(r.mountain) + "  " + DB::Text(OutcomeKey(r.result)),
               {kHistoryListX, kHistoryListY - 50.0f}, head);
  // The deck by card, with how often each was played on the climb.
  std::map<std::string, int> counts;
  // The deck lists a card once per copy, so three equal entries become one line with x3. The map
  // orders the lines by stored name, not by the title shown.
  for (const std::string& card : r.deck) ++counts[card];
  engine::TextDrawOptions body = HistoryText(c, 26);
  c.text->Draw(c.renderer, DB::Text("History_DeckTitle"), {kHistoryListX, kHistoryListY + 10.0f}, HistoryText(c, 28, true));
  int i = 0;
  for (const auto& [card, n] : counts) {
    const float x = kHistoryListX + static_cast<float>(i / 12) * 400.0f;
    const float y = kHistoryListY + 56.0f + static_cast<float>(i % 12) * 42.0f;
    auto played = r.played.find(card);
    // A card that was held but has no entry in played counts as played 0 times.
    Msg::Set(0, played == r.played.end() ? 0 : played->second);
    c.text->Draw(c.renderer, CardTitle(card) + " x" + std::to_string(n) + "  " + Msg::Get(DB::Text("History_PlayedTimes")),
                 {x, y}, body);
    // Three full columns end at x 1370, just before the gears at 1390; further cards are left out.
    if (++i >= 36) break;
  }
  const float gx = kHistoryListX + 1220.0f;
  c.text->Draw(c.renderer, DB::Text("History_Gears"), {gx, kHistoryListY + 10.0f}, HistoryText(c, 28, true));
  for (size_t g = 0; g < r.gears.size() && g < 12; ++g) {
    c.text->Draw(c.renderer, GearTitle(r.gears[g]), {gx, kHistoryListY + 56.0f + static_cast<float>(g) * 42.0f}, body);
  }
}

void UIClimbHistory::DrawCards(engine::DrawContext& c) {
  static constexpr float kCols[] = {0.0f, 380.0f, 620.0f, 820.0f, 1060.0f, 1320.0f};
  static constexpr const char* kHeads[] = {"History_ColCard",   "History_ColTaken",     "History_ColPlayed",
                                           "History_ColUnplayed", "History_ColClearHeld", "History_ColClearPlayed"};
  engine::TextDrawOptions head = HistoryText(c, 24, true);
  head.max_width = 230.0f;
  for (size_t i = 0; i < std::size(kCols); ++i) c.text->Draw(c.renderer, DB::Text(kHeads[i]), {kHistoryListX + kCols[i], kHistoryListY - 60.0f}, head);
  engine::TextDrawOptions cell = HistoryText(c, 26);
  // Twelve rows fit because they are 50 units apart instead of kRowHeight; the last starts at y
  // 804. The scroll limit in Update counts on the same number.
  const int rows = kRowsShown + 2;
  const int last = std::min(static_cast<int>(stats_.size()), first_row_ + rows);
  for (int i = first_row_; i < last; ++i) {
    const CardStats& s = stats_[static_cast<size_t>(i)];
    // Below the headings, which take two lines where they are long.
    const float y = kHistoryListY + 24.0f + static_cast<float>(i - first_row_) * 50.0f;
    // The last three columns are shares of climbs, not of cards: those that held the card and
    // never played it, those that held it and were cleared, and those that played it and were
    // cleared. The final one divides by climbsPlayed, the two before it by climbsHeld.
    const std::string cells[] = {CardTitle(s.card),
                                 std::to_string(s.taken) + "/" + std::to_string(s.offered) + "  " + PercentText(s.taken, s.offered),
                                 std::to_string(s.played),
                                 PercentText(s.climbsHeldUnplayed, s.climbsHeld),
                                 PercentText(s.climbsHeldCleared, s.climbsHeld),
                                 PercentText(s.climbsPlayedCleared, s.climbsPlayed)};
    for (size_t k = 0; k < std::size(kCols); ++k) c.text->Draw(c.renderer, cells[k], {kHistoryListX + kCols[k], y}, cell);
  }
}

}  // namespace alpenglow

#pragma once
// The climb history window, opened from the world map: the climbs newest first (one chosen, its
// deck and gears on request, its replay to watch), or the per-card statistics over all of them.
//   keys / pad:  Up Down choose a climb (or scroll the cards), Left Right switch climbs and cards
//                (the shoulders), Return (A) the chosen climb's deck and gears, Space (X) watch its
//                replay, Escape (B) close.
//   mouse:       a row chooses, the buttons do the rest, the wheel scrolls.
// A history file that could not be read was kept aside by the load; the window says so.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "progress/history/card_stats.h"
#include "progress/history/climb_history.h"

namespace alpenglow {

class UIClimbHistory : public engine::Component {
 public:
  static constexpr int kRowsShown = 10;
  static constexpr float kRowHeight = 58.0f;

  // Watching a replay (the game sets it; false with a reason the window shows).
  using WatchHook = std::function<bool(const std::string& iReplayPath, std::string& error)>;
  static void SetWatchHook(WatchHook iHook);

  // Reads the history of `iDataFolder` and opens the window under `parent`.
  static UIClimbHistory* Create(engine::GameObject& parent, const std::string& iDataFolder);

  enum class Page { Climbs, Cards };
  Page page() const { return page_; }
  void ShowPage(Page p);
  // Climbs newest first; the chosen one.
  const std::vector<ClimbRecord>& Climbs() const { return climbs_; }
  int Chosen() const { return chosen_; }
  void Choose(int iIndex);
  bool DeckShown() const { return deck_shown_; }
  void ToggleDeck();
  // Watches the chosen climb's replay (the window closes); false (and a line in the window) when
  // it cannot.
  bool Watch();
  const std::vector<CardStats>& Stats() const { return stats_; }
  const std::string& Notice() const { return notice_; }
  void Close();

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  void Load(const std::string& iDataFolder);
  void DrawClimbs(engine::DrawContext& c);
  void DrawDeck(engine::DrawContext& c);
  void DrawCards(engine::DrawContext& c);

  std::string folder_;
  std::vector<ClimbRecord> climbs_;
  std::vector<CardStats> stats_;
  std::string notice_;  // a damaged file kept aside, or a replay that could not be watched
  Page page_ = Page::Climbs;
  int chosen_ = 0;
  int first_row_ = 0;  // the list's scroll, in rows
  bool deck_shown_ = false;
};

}  // namespace alpenglow

#pragma once
// The climb history: every finished climb (cleared, lost or given up) as the player will look back
// on it, kept in "history.json" beside the save. The file is written like the save (a temporary
// file and a rename), holds the newest kClimbsKept climbs, and a file that cannot be read is moved
// aside whole (nothing in it is lost) and a new history begins.
//
// Cards and gears are kept by their names, so a climb recorded with a card a later version no
// longer has still reads and shows.
//   {"history":1,"climbs":[{"date":"2026-12-25 15:30","climber":"Player","mountain":"A01",
//     "challenge":0,"result":"cleared","height":324,"score":1451,"rounds":9,
//     "deck":["Attack1",…],"gears":["Rope",…],"taken":["Attack3"],"skipped":["Guard2",…],
//     "played":{"Attack1":7,…},"replay":"climb-20261225-153012-A01-5.replay"}, …]}
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow {

enum class ClimbOutcome { Cleared, Lost, GaveUp };
const char* ClimbOutcomeName(ClimbOutcome o);
std::optional<ClimbOutcome> ClimbOutcomeFromName(std::string_view s);

struct ClimbRecord {
  std::string date;  // local time, "YYYY-MM-DD HH:MM"
  std::string climber;
  std::string mountain;
  int challenge = 0;
  ClimbOutcome result = ClimbOutcome::Lost;
  int height = 0;
  int score = 0;
  int rounds = 0;
  std::vector<std::string> deck;   // the final deck, every pile together
  std::vector<std::string> gears;  // the gears held at the end
  std::vector<std::string> taken;    // cards taken from a deal, a reward or a gift
  std::vector<std::string> skipped;  // cards offered there and not taken
  std::map<std::string, int> played;  // cards played, how often
  std::string replay;  // the replay's file name in the replays folder ("" when none)
  bool operator==(const ClimbRecord&) const = default;
};

struct ClimbHistory {
  static constexpr int kFormat = 1;
  static constexpr size_t kClimbsKept = 200;
  std::vector<ClimbRecord> climbs;  // oldest first
};

std::string ClimbHistoryToText(const ClimbHistory& h);
// Reads the file's text; anything outside the format refuses the whole text with a reason.
std::optional<ClimbHistory> ClimbHistoryFromText(std::string_view text, std::string& error);

struct ClimbHistoryLoad {
  ClimbHistory history;
  // A file that could not be read: why, and where it was kept aside ("" when all was well).
  std::string problem;
  std::string keptAside;
};

constexpr const char* kClimbHistoryFile = "history.json";
constexpr size_t kMaxClimbHistoryBytes = 8u << 20;
std::string ClimbHistoryPathOf(const std::string& iDataFolder);

// The history of a data folder (empty without a file). A damaged file is moved aside.
ClimbHistoryLoad LoadClimbHistory(const std::string& iDataFolder);
// Adds a climb (the oldest beyond kClimbsKept go) and writes the file; false with `error` when it
// could not be written (the file on disk is then as it was).
bool AppendClimbRecord(const std::string& iDataFolder, const ClimbRecord& iRecord, std::string& error);

}  // namespace alpenglow

#pragma once
// A replay: what makes one climb, so it can be played again exactly. The rules are deterministic
// from the climb's seed, the save it started from and the player's choices, so those are what a
// replay holds, with the game's version and data asset it was played with and how it ended.
//
// The file is JSON lines (UTF-8, one object a line; docs/replays.md describes every member):
//   {"replay":1,"version":"0.1.0","data":"3f2a…","climber":"Player","mountain":"A01",
//    "challenge":0,"seed":12345,"save":{…the save record as it stood when the climb began…}}
//   (a climb begun with the developers' shortcut also has "deck":["FWalker",…] and/or "round":2
//    before "save"; files without them climb from the usual start)
//   {"at":"battle","choice":"Card:2"}      one line per choice, in the order they were made
//   {"end":"lost","round":3,"height":1480,"score":620}
// A file without its end line is refused as truncated: the game writes a replay whole, once the
// climb has ended (or hit an error, which ends it as "error").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/save_enums.h"
#include "progress/save_data.h"

namespace alpenglow {

// Where a choice was made; each place has its own choice names (those of its driver's
// `Choices()`, see replay_read.cpp for the list each accepts).
enum class ReplayPlace {
  Battle,  // the command: "Card:N" (hand slot as drawn), "Friend"
  Gift,    // the companion's gift: "Take:N", "Button" (decline)
  Reward,  // the card reward: "Take:N", "Button" (skip)
  Branch,  // "Normal", "Hard"
  Search,  // a deck list: "Pick:N", "Close"
  Deal,    // "Take:N" (an offer taken or put back), "Depart"
  Camp,    // "Buy:N" (a gear offer), "Rest"
  GiveUp,  // "GiveUp:<round>.<turn>.<Mode>.<step>" (the battle's point, see GiveUpPoint), "GiveUp"
};

struct ReplayChoice {
  ReplayPlace place = ReplayPlace::Battle;
  std::string name;
  bool operator==(const ReplayChoice&) const = default;
};

enum class ReplayEndKind { Cleared, Lost, GaveUp, Error, Stuck };

struct ReplayEnd {
  ReplayEndKind kind = ReplayEndKind::Lost;
  int round = 0;
  int height = 0;
  int score = 0;
  std::string note;  // for an error or a stuck climb: what happened
  bool operator==(const ReplayEnd&) const = default;
};

struct Replay {
  static constexpr int kFormat = 1;
  static constexpr size_t kMaxDeck = 200;
  std::string version;  // the game's version
  std::string data;     // digest of the data asset (hex)
  PlayerTypes climber = PlayerTypes::Player;
  std::string mountain;
  int challenge = 0;
  uint64_t seed = 0;
  SaveData save;  // the save record as it stood when the climb began
  // A climb begun with `--deck` / `--round`: the deck it began with instead of the climber's
  // usual one (empty: the usual), and the round whose battle it began at (0: the usual start).
  std::vector<Card::Type> deck;
  int round = 0;
  std::vector<ReplayChoice> choices;
  ReplayEnd end;
};

const char* ReplayPlaceName(ReplayPlace p);
std::optional<ReplayPlace> ReplayPlaceFromName(std::string_view s);
const char* ReplayEndName(ReplayEndKind k);
std::optional<ReplayEndKind> ReplayEndFromName(std::string_view s);
// Whether a choice name is one the place can take (names and slot numbers in range).
bool IsKnownReplayChoice(ReplayPlace p, std::string_view name);

// The text of a replay file.
std::string ReplayToText(const Replay& r);

struct ReplayReadResult {
  std::optional<Replay> replay;
  std::string error;  // "line 3: unknown choice \"Jump\" at battle"
  explicit operator bool() const { return replay.has_value(); }
};

// Reads a replay file's text. Anything outside the format (bad JSON, a missing or wrongly typed
// member, an unknown place or choice, no end line, lines after the end, a file or line too
// large) refuses the whole file with the line and the reason. Never throws.
ReplayReadResult ReplayFromText(std::string_view text);

// Reads a file from disk (at most kMaxReplayBytes); the error names the file.
constexpr size_t kMaxReplayBytes = 8u << 20;
ReplayReadResult ReadReplayFile(const std::string& path);

// "" when the replay was made by this game and data, else what differs, in words a report can
// carry ("made with version 0.0.9, this is 0.1.0; made with other game data (3f2a… here 9b1c…)").
std::string ReplayMismatch(const Replay& r, const std::string& iVersion, const std::string& iData);

}  // namespace alpenglow

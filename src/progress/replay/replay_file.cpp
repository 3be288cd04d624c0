/*
 * Holds the vocabulary of replay files and the checks made around them. Two tables pair places and
 * ends with their words and serve lookups in both directions, so a word is spelt in one spot.
 * IsKnownReplayChoice decides which choice names a place takes, using Slot and GiveUpPoint for
 * names that carry numbers. ReadReplayFile loads a bounded number of bytes and passes them to
 * ReplayFromText, while ReplayMismatch compares a replay with the running game.
 */
#include <charconv>

#include "progress/replay/replay.h"
#include "progress/save_file_io.h"

namespace alpenglow {
namespace {

struct PlaceName {
  ReplayPlace place;
  const char* name;
};
constexpr PlaceName kPlaces[] = {
    {ReplayPlace::Battle, "battle"}, {ReplayPlace::Gift, "gift"},     {ReplayPlace::Reward, "reward"},
    {ReplayPlace::Branch, "branch"}, {ReplayPlace::Search, "search"}, {ReplayPlace::Deal, "deal"},
    {ReplayPlace::Camp, "camp"},     {ReplayPlace::GiveUp, "giveup"},
};

struct EndName {
  ReplayEndKind kind;
  const char* name;
};
constexpr EndName kEnds[] = {{ReplayEndKind::Cleared, "cleared"}, {ReplayEndKind::Lost, "lost"},
                             {ReplayEndKind::GaveUp, "gaveup"},   {ReplayEndKind::Error, "error"},
                             {ReplayEndKind::Stuck, "stuck"}};

// Slot numbers above this are no hand, offer list or deck the game has.
constexpr int kMaxSlot = 999;

// Takes the prefix plus one to three digits: "Card:2" passes, while "Card:", "Card:2x" and
// "Card:1000" do not. The length limit also keeps the value far from overflow.
bool Slot(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  // substr throws when its start lies past the end, so the prefix must have matched first.
  const std::string_view digits = name.substr(prefix.size());
  if (digits.empty() || digits.size() > 3) return false;
  int v = -1;
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // from_chars stops at the first character it cannot use, so p has to reach the end; it also
  // reads a minus sign, hence the lower bound.
  return ec == std::errc() && p == digits.data() + digits.size() && v >= 0 && v <= kMaxSlot;
}

// "GiveUp:<round>.<turn>.<Mode>.<step>": numbers of up to four digits, a mode name of letters.
bool GiveUpPoint(std::string_view name) {
  constexpr std::string_view kPrefix = "GiveUp:";
  if (name.substr(0, kPrefix.size()) != kPrefix) return false;
  std::string_view rest = name.substr(kPrefix.size());
  // For "GiveUp:3.12.Abc.4" the parts are 3, 12, Abc and 4. The mode is checked for letters only,
  // not against a list of modes.
  for (int part = 0; part < 4; ++part) {
    const size_t dot = rest.find('.');
    // The first three parts need a dot after them and the fourth must have none, so a missing or
    // extra part is refused.
    if ((part < 3) == (dot == std::string_view::npos)) return false;
    const std::string_view p = rest.substr(0, dot);
    if (p.empty() || p.size() > (part == 2 ? 16 : 4)) return false;
    for (char c : p) {
      const bool ok = part == 2 ? ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) : (c >= '0' && c <= '9');
      if (!ok) return false;
    }
    rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
  }
  return true;
}

}  // namespace

const char* ReplayPlaceName(ReplayPlace p) {
  for (const PlaceName& n : kPlaces) {
    if (n.place == p) return n.name;
  }
  // No table entry has this word, so ReplayPlaceFromName gives nothing for it.
  return "?";
}

std::optional<ReplayPlace> ReplayPlaceFromName(std::string_view s) {
  for (const PlaceName& n : kPlaces) {
    if (s == n.name) return n.place;
  }
  return std::nullopt;
}

const char* ReplayEndName(ReplayEndKind k) {
  for (const EndName& n : kEnds) {
    if (n.kind == k) return n.name;
  }
  return "?";
}

std::optional<ReplayEndKind> ReplayEndFromName(std::string_view s) {
  for (const EndName& n : kEnds) {
    if (s == n.name) return n.kind;
  }
  return std::nullopt;
}

bool IsKnownReplayChoice(ReplayPlace p, std::string_view name) {
  switch (p) {
    case ReplayPlace::Battle: return name == "Friend" || Slot(name, "Card:");
    case ReplayPlace::Gift:
    case ReplayPlace::Reward: return name == "Button" || Slot(name, "Take:");
    case ReplayPlace::Branch: return name == "Normal" || name == "Hard";
    case ReplayPlace::Search: return name == "Close" || Slot(name, "Pick:");
    case ReplayPlace::Deal: return name == "Depart" || Slot(name, "Take:");
    case ReplayPlace::Camp: return name == "Rest" || Slot(name, "Buy:");
    case ReplayPlace::GiveUp: return name == "GiveUp" || GiveUpPoint(name);
  }
  return false;
}

ReplayReadResult ReadReplayFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  bool tooLarge = false;
  ReplayReadResult r;
  if (!ReadSaveFileBytes(path, kMaxReplayBytes, bytes, error, &tooLarge)) {
    r.error = tooLarge ? "\"" + path + "\" is too large for a replay (more than " +
                             std::to_string(kMaxReplayBytes >> 20) + " MiB)"
                       : "cannot read \"" + path + "\": " + error;
    return r;
  }
  // The view borrows from bytes, which outlives the call; the parsed replay owns its strings.
  r = ReplayFromText({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (!r) r.error = "\"" + path + "\": " + r.error;
  return r;
}

std::string ReplayMismatch(const Replay& r, const std::string& iVersion, const std::string& iData) {
  std::string out;
  if (r.version != iVersion) out = "made with version " + r.version + ", this is " + iVersion;
  // The digests are compared whole; only their first twelve characters go into the text.
  if (r.data != iData) {
    if (!out.empty()) out += "; ";
    out += "made with other game data (" + r.data.substr(0, 12) + ", here " + iData.substr(0, 12) + ")";
  }
  return out;
}

}  // namespace alpenglow

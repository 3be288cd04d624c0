/*
 * Converts the climb history to and from JSON text and keeps it in a file of the data folder.
 * Reading is strict: one bad field refuses the whole text, and the load then moves the file aside
 * and hands back an empty history with the reason. Adding a climb loads the file, appends, trims
 * to the newest climbs and replaces the file in one step. What ClimbHistoryToText writes has to
 * stay within the limits the readers check, or the next load refuses it.
 */
#include "progress/history/climb_history.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>

#include "progress/save_file_io.h"

namespace alpenglow {
namespace {

using HistoryJson = nlohmann::json;

// Both directions of the name lookup use this table, so a new outcome needs just one entry here to
// be written and read back.
constexpr std::pair<ClimbOutcome, const char*> kOutcomes[] = {
    {ClimbOutcome::Cleared, "cleared"}, {ClimbOutcome::Lost, "lost"}, {ClimbOutcome::GaveUp, "gaveup"}};

// Names and labels are short; anything longer is not ours.
constexpr size_t kMaxName = 64;

// On failure, or when an optional key is absent, `out` keeps its value. The length is counted in
// bytes, so a name in Japanese reaches the limit with fewer characters.
bool ReadString(const HistoryJson& o, const char* key, std::string& out, std::string& error, bool optional = false) {
  auto it = o.find(key);
  if (it == o.end()) {
    if (optional) return true;
    error = std::string("\"") + key + "\" is missing";
    return false;
  }
  if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxName) {
    error = std::string("\"") + key + "\" must be a short string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool ReadInt(const HistoryJson& o, const char* key, int& out, std::string& error) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer()) {
    error = std::string("\"") + key + "\" must be a whole number";
    return false;
  }
  // The range is checked at 64 bits, before narrowing: 3000000000 is refused instead of turning
  // into some other int. Negative numbers are refused as well.
  const int64_t v = it->get<int64_t>();
  if (v < 0 || v > 100000000) {
    error = std::string("\"") + key + "\" is out of range";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

// Names are appended, so the caller passes an empty list. After a failure it may hold the names
// read before the bad one.
bool ReadNames(const HistoryJson& o, const char* key, std::vector<std::string>& out, std::string& error) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_array() || it->size() > 1000) {
    error = std::string("\"") + key + "\" must be a list of names";
    return false;
  }
  for (const HistoryJson& n : *it) {
    if (!n.is_string() || n.get_ref<const std::string&>().size() > kMaxName) {
      error = std::string("\"") + key + "\" must be a list of names";
      return false;
    }
    out.push_back(n.get<std::string>());
  }
  return true;
}

// Fields are filled as they are read, so after false the record may be half filled and has to be
// dropped, as ClimbHistoryFromText does.
bool ReadRecord(const HistoryJson& o, ClimbRecord& r, std::string& error) {
  if (!o.is_object()) {
    error = "a climb is not an object";
    return false;
  }
  std::string result;
  // The chain stops at the first field that fails, so `error` names that one. "replay" alone may
  // be missing, which leaves it empty.
  if (!ReadString(o, "date", r.date, error) || !ReadString(o, "climber", r.climber, error) ||
      !ReadString(o, "mountain", r.mountain, error) || !ReadInt(o, "challenge", r.challenge, error) ||
      !ReadString(o, "result", result, error) || !ReadInt(o, "height", r.height, error) ||
      !ReadInt(o, "score", r.score, error) || !ReadInt(o, "rounds", r.rounds, error) ||
      !ReadNames(o, "deck", r.deck, error) || !ReadNames(o, "gears", r.gears, error) ||
      !ReadNames(o, "taken", r.taken, error) || !ReadNames(o, "skipped", r.skipped, error) ||
      !ReadString(o, "replay", r.replay, error, true)) {
    return false;
  }
  const std::optional<ClimbOutcome> outcome = ClimbOutcomeFromName(result);
  if (!outcome) {
    error = "unknown result \"" + result + "\"";
    return false;
  }
  r.result = *outcome;
  auto played = o.find("played");
  if (played == o.end() || !played->is_object() || played->size() > 1000) {
    error = "\"played\" must be an object of counts";
    return false;
  }
  for (auto it = played->begin(); it != played->end(); ++it) {
    // The type is tested before the value is read, because get throws on a value such as a string.
    if (it.key().size() > kMaxName || !it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 1000000) {
      error = "\"played\" must be an object of counts";
      return false;
    }
    r.played[it.key()] = static_cast<int>(it->get<int64_t>());
  }
  // A replay name never leads out of the replays folder.
  if (r.replay.find('/') != std::string::npos || r.replay.find('\\') != std::string::npos || r.replay.rfind("..", 0) == 0) {
    error = "\"replay\" is not a file name";
    return false;
  }
  return true;
}

}  // namespace

const char* ClimbOutcomeName(ClimbOutcome o) {
  for (const auto& [k, n] : kOutcomes) {
    if (k == o) return n;
  }
  // Reached for a value outside the table. ClimbOutcomeFromName does not know "?", so a climb
  // written with it would be refused on reading.
  return "?";
}

std::optional<ClimbOutcome> ClimbOutcomeFromName(std::string_view s) {
  for (const auto& [k, n] : kOutcomes) {
    if (s == n) return k;
  }
  return std::nullopt;
}

std::string ClimbHistoryToText(const ClimbHistory& h) {
  HistoryJson climbs = HistoryJson::array();
  for (const ClimbRecord& r : h.climbs) {
    HistoryJson o;
    o["date"] = r.date;
    o["climber"] = r.climber;
    o["mountain"] = r.mountain;
    o["challenge"] = r.challenge;
    o["result"] = ClimbOutcomeName(r.result);
    o["height"] = r.height;
    o["score"] = r.score;
    o["rounds"] = r.rounds;
    o["deck"] = r.deck;
    o["gears"] = r.gears;
    o["taken"] = r.taken;
    o["skipped"] = r.skipped;
    // Set even when nothing was played: ReadRecord requires the key to be an object, and without
    // this line a climb with no plays would be written without it.
    o["played"] = HistoryJson::object();
    for (const auto& [card, n] : r.played) o["played"][card] = n;
    o["replay"] = r.replay;
    climbs.push_back(std::move(o));
  }
  HistoryJson root;
  root["history"] = ClimbHistory::kFormat;
  root["climbs"] = std::move(climbs);
  // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
  // would throw and the climb would not be saved.
  return root.dump(1, ' ', false, HistoryJson::error_handler_t::replace) + "\n";
}

std::optional<ClimbHistory> ClimbHistoryFromText(std::string_view text, std::string& error) {
  HistoryJson root;
  // The parser reports bad text by throwing; it is turned into an error text here, so the caller
  // handles it like the other refusals.
  try {
    root = HistoryJson::parse(text.begin(), text.end());
  } catch (const HistoryJson::exception& e) {
    error = std::string("not JSON (") + e.what() + ")";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  auto format = root.find("history");
  if (format == root.end() || !format->is_number_integer() || format->get<int64_t>() != ClimbHistory::kFormat) {
    error = "not a climb history of format " + std::to_string(ClimbHistory::kFormat);
    return std::nullopt;
  }
  auto climbs = root.find("climbs");
  if (climbs == root.end() || !climbs->is_array()) {
    error = "\"climbs\" must be a list";
    return std::nullopt;
  }
  ClimbHistory h;
  for (size_t i = 0; i < climbs->size(); ++i) {
    ClimbRecord r;
    if (!ReadRecord((*climbs)[i], r, error)) {
      // The number counts from 1: a fault in the third entry reads "climb 3: ...".
      error = "climb " + std::to_string(i + 1) + ": " + error;
      return std::nullopt;
    }
    h.climbs.push_back(std::move(r));
  }
  return h;
}

std::string ClimbHistoryPathOf(const std::string& iDataFolder) {
  return (std::filesystem::path(iDataFolder) / kClimbHistoryFile).string();
}

// Has three results: no file gives an empty history and no problem, a readable file gives its
// climbs, and an unreadable one gives an empty history with `problem` set.
ClimbHistoryLoad LoadClimbHistory(const std::string& iDataFolder) {
  ClimbHistoryLoad out;
  const std::string path = ClimbHistoryPathOf(iDataFolder);
  if (!SavePathExists(path)) return out;
  std::vector<uint8_t> bytes;
  std::string error;
  bool tooLarge = false;
  if (ReadSaveFileBytes(path, kMaxClimbHistoryBytes, bytes, error, &tooLarge)) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // `error` serves both steps, so the problem below is the reason from reading the file or the
    // one from parsing it.
    if (std::optional<ClimbHistory> h = ClimbHistoryFromText(text, error)) {
      out.history = std::move(*h);
      return out;
    }
  } else if (tooLarge) {
    // The shift by 20 turns bytes into megabytes: 8 << 20 bytes is shown as 8 MB.
    error = "the file is larger than " + std::to_string(kMaxClimbHistoryBytes >> 20) + " MB";
  }
  out.problem = error;
  std::string moveError;
  out.keptAside = MoveFileAside(path, moveError);
  // An empty `keptAside` beside a problem means the unreadable file is still in its place.
  // AppendClimbRecord relies on this pair to decide whether it may write.
  if (out.keptAside.empty()) out.problem += " (and it could not be moved aside: " + moveError + ")";
  return out;
}

bool AppendClimbRecord(const std::string& iDataFolder, const ClimbRecord& iRecord, std::string& error) {
  ClimbHistoryLoad load = LoadClimbHistory(iDataFolder);
  // A damaged file that was moved aside does not stop the climb: it becomes the first of a new
  // history.
  if (!load.problem.empty() && load.keptAside.empty()) {
    // Writing now would replace the only copy of what could not be read.
    error = "the history could not be read: " + load.problem;
    return false;
  }
  std::vector<ClimbRecord>& climbs = load.history.climbs;
  climbs.push_back(iRecord);
  if (climbs.size() > ClimbHistory::kClimbsKept) {
    // The oldest climbs stand at the front, so the cut is made there: with 203 climbs and 200
    // kept, the first three go.
    climbs.erase(climbs.begin(), climbs.end() - static_cast<std::ptrdiff_t>(ClimbHistory::kClimbsKept));
  }
  const std::string text = ClimbHistoryToText(load.history);
  // The span only views the bytes of `text`, which therefore has to live until the write returns.
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return ReplaceFileAtomically(ClimbHistoryPathOf(iDataFolder), bytes, error);
}

}  // namespace alpenglow

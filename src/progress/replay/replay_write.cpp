#include <nlohmann/json.hpp>

#include "data/card_enums.h"
#include "data/enum_info.h"
#include "progress/replay/replay.h"
#include "progress/save_json.h"

namespace alpenglow {
namespace {

// A JSON string; bytes that are not UTF-8 become U+FFFD instead of throwing.
std::string Q(const std::string& s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string ReplayToText(const Replay& r) {
  // The header's members in a fixed order, the save record last (the longest member).
  std::string s = "{\"replay\":" + std::to_string(Replay::kFormat) + ",\"version\":" + Q(r.version) +
                  ",\"data\":" + Q(r.data) + ",\"climber\":" + Q(EnumName(r.climber)) +
                  ",\"mountain\":" + Q(r.mountain) + ",\"challenge\":" + std::to_string(r.challenge) +
                  ",\"seed\":" + std::to_string(r.seed);
  // Only a shortcut's climb carries these: every other file stays as it always was.
  if (!r.deck.empty()) {
    s += ",\"deck\":[";
    for (size_t i = 0; i < r.deck.size(); ++i) s += (i > 0 ? "," : "") + Q(EnumName(r.deck[i]));
    s += "]";
  }
  if (r.round > 0) s += ",\"round\":" + std::to_string(r.round);
  s += ",\"save\":" + SaveDataToJsonText(r.save) + "}\n";
  for (const ReplayChoice& c : r.choices) {
    s += "{\"at\":\"" + std::string(ReplayPlaceName(c.place)) + "\",\"choice\":" + Q(c.name) + "}\n";
  }
  s += "{\"end\":\"" + std::string(ReplayEndName(r.end.kind)) + "\",\"round\":" + std::to_string(r.end.round) +
       ",\"height\":" + std::to_string(r.end.height) + ",\"score\":" + std::to_string(r.end.score);
  if (!r.end.note.empty()) s += ",\"note\":" + Q(r.end.note);
  s += "}\n";
  return s;
}

}  // namespace alpenglow

// Writes a save record as its stored JSON text.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/log.h"
#include "progress/save_json.h"

namespace alpenglow {
namespace {

using Json = nlohmann::ordered_json;

template <typename E>
Json EnumValue(E v) {
  return static_cast<int32_t>(v);
}

// The float's shortest decimal form, so 0.8f is written as 0.8 rather than 0.800000011920929.
Json FloatValue(float f) {
  if (!std::isfinite(f)) {
    Log::Warning("SaveData: non-finite float written as 0");
    return 0.0;
  }
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf) - 1, f);
  if (ec != std::errc()) return static_cast<double>(f);
  *end = '\0';
  return std::strtod(buf, nullptr);
}

Json StringList(const std::vector<std::string>& list) {
  Json a = Json::array();
  for (const auto& s : list) a.push_back(s);
  return a;
}

template <typename E>
Json EnumList(const std::vector<E>& list) {
  Json a = Json::array();
  for (E v : list) a.push_back(EnumValue(v));
  return a;
}

template <typename Map, typename KeyFn, typename ValueFn>
Json MapValue(const Map& map, KeyFn key, ValueFn value) {
  Json keys = Json::array();
  Json values = Json::array();
  for (const auto& [k, v] : map) {
    keys.push_back(key(k));
    values.push_back(value(v));
  }
  Json o = Json::object();
  o["m_keys"] = std::move(keys);
  o["m_values"] = std::move(values);
  return o;
}

Json MountainCardValue(const SaveData::MountainCard& c) {
  Json o = Json::object();
  o["Mountain"] = c.Mountain;
  o["CardType"] = EnumValue(c.CardType);
  return o;
}

Json IntValue(int32_t v) { return v; }

Json ToJson(const SaveData& s) {
  Json j = Json::object();
  j["LanguageSelected"] = s.LanguageSelected;
  j["last_play_mountain_label"] = s.last_play_mountain_label;
  j["mountain_cleared"] = StringList(s.mountain_cleared);
  j["group_opened"] = StringList(s.group_opened);
  Json scores = Json::array();
  for (const auto& m : s.mountain_score) {
    Json o = Json::object();
    o["Label"] = m.Label;
    o["Score"] = m.Score;
    scores.push_back(std::move(o));
  }
  j["mountain_score"] = std::move(scores);
  j["mountain_try_count"] = MapValue(s.mountain_try_count, [](const std::string& k) { return Json(k); }, IntValue);
  j["mountain_use_cards"] = MapValue(s.mountain_use_cards, MountainCardValue, IntValue);
  j["mountain_attack_cards"] = MapValue(s.mountain_attack_cards, MountainCardValue, IntValue);
  j["enabled_cards"] = EnumList(s.enabled_cards);
  j["used_cards"] = EnumList(s.used_cards);
  j["enabled_gears"] = EnumList(s.enabled_gears);
  j["used_gears"] = EnumList(s.used_gears);
  j["found_enemy_attacks"] = EnumList(s.found_enemy_attacks);
  j["read_talks"] = StringList(s.read_talks);
  j["played_bgm"] = StringList(s.played_bgm);
  j["player_levels"] = MapValue(s.player_levels, EnumValue<PlayerTypes>, [](const SaveData::PlayerMP& mp) {
    Json o = Json::object();
    o["Level"] = mp.Level;
    o["Exp"] = mp.Exp;
    return o;
  });
  j["player_difficulty"] = MapValue(s.player_difficulty, EnumValue<PlayerTypes>, [](const SaveData::Difficulty& d) {
    Json o = Json::object();
    o["Current"] = EnumValue(d.Current);
    o["Max"] = EnumValue(d.Max);
    return o;
  });
  j["difficulty_cleared"] =
      MapValue(s.difficulty_cleared, EnumValue<ChallengeLevels>, [](const SaveData::DifficultyCleared& c) {
        Json o = Json::object();
        o["Cleared"] = StringList(c.Cleared);
        return o;
      });
  j["BgmType"] = s.BgmType;
  j["game_flags"] = EnumList(s.game_flags);
  j["PlayerType"] = EnumValue(s.PlayerType);
  Json config = Json::object();
  config["Language"] = EnumValue(s.config_setting.Language);
  config["IsFullScreen"] = s.config_setting.IsFullScreen;
  config["ResolutionIndex"] = s.config_setting.ResolutionIndex;
  config["QualityIndex"] = s.config_setting.QualityIndex;
  config["MasterVolume"] = FloatValue(s.config_setting.MasterVolume);
  j["config_setting"] = std::move(config);
  return j;
}

}  // namespace

std::string SaveDataToJsonText(const SaveData& iSave, int indent) {
  // Invalid UTF-8 in a label must not abort a save: it is replaced, not thrown.
  return ToJson(iSave).dump(indent < 0 ? -1 : indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace alpenglow

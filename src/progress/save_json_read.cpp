// Reads a save record from its stored JSON text. Every member is type-checked, so a damaged
// or hand-edited text gives a clear error instead of an exception.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "progress/save_json.h"

namespace alpenglow {
namespace {

// Member order is irrelevant when reading (members are found by name), and the plain object
// type parses about twice as fast as the order-keeping one.
using Json = nlohmann::json;

// Where a value sits in the text, e.g. save.mountain_score[2].Score. Built on the stack as the
// reader descends and turned into text only for an error message.
struct Path {
  // Points at the enclosing Path on the caller's stack, so a Path must not outlive the call that
  // built it.
  const Path* parent = nullptr;
  const char* name = nullptr;  // member name, or null for an array index
  size_t index = 0;

  Path Member(const char* member) const { return Path{this, member, 0}; }
  Path Index(size_t i) const { return Path{this, nullptr, i}; }
  std::string Text() const {
    // Recurses to the root first, then appends its own part: "save", "save.mountain_score",
    // "save.mountain_score[2]", "save.mountain_score[2].Score".
    std::string head = parent ? parent->Text() : std::string();
    if (name) return head.empty() ? std::string(name) : head + "." + name;
    return head + "[" + std::to_string(index) + "]";
  }
};

// Holds the type checks and the outcome of one read. Each method returns false after storing an
// error, and callers pass that false straight up, so the first failure ends the read and its
// message survives. Notes are for oddities that do not stop the read.
class Reader {
 public:
  std::string error;
  std::vector<std::string> notes;

  // Returns false so that a check can record the reason and leave in one statement.
  bool Fail(const Path& path, const std::string& what) {
    error = path.Text() + ": " + what;
    return false;
  }
  bool Expected(const Path& path, const char* expected, const Json& found) {
    return Fail(path, std::string("expected ") + expected + ", found " + found.type_name());
  }

  bool Bool(const Json& j, const Path& path, bool& out) {
    if (!j.is_boolean()) return Expected(path, "true or false", j);
    out = j.get<bool>();
    return true;
  }

  // Any JSON number with an integral value in the 32-bit range (5, 5.0 and 5e0 are all 5).
  bool Int(const Json& j, const Path& path, int32_t& out) {
    constexpr auto lo = std::numeric_limits<int32_t>::min();
    constexpr auto hi = std::numeric_limits<int32_t>::max();
    // Unsigned is tested first because the library also counts it as an integer. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (j.is_number_unsigned()) {
      const auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(hi)) return Fail(path, "number out of range");
      out = static_cast<int32_t>(v);
      return true;
    }
    // Only negative values from the text get here, since the parser stores non-negative whole
    // numbers as unsigned.
    if (j.is_number_integer()) {
      const auto v = j.get<int64_t>();
      if (v < lo || v > hi) return Fail(path, "number out of range");
      out = static_cast<int32_t>(v);
      return true;
    }
    if (j.is_number_float()) {
      const double v = j.get<double>();
      // 5.5 truncates to 5, differs from itself and is refused; 5.0 passes.
      if (!std::isfinite(v) || v != std::trunc(v)) return Fail(path, "expected a whole number");
      // Checked before the cast, because converting a double outside the int32_t range is
      // undefined behaviour. Both limits are exact as doubles.
      if (v < lo || v > hi) return Fail(path, "number out of range");
      out = static_cast<int32_t>(v);
      return true;
    }
    return Expected(path, "a number", j);
  }

  bool Float(const Json& j, const Path& path, float& out) {
    if (!j.is_number()) return Expected(path, "a number", j);
    const double v = j.get<double>();
    // Tested as a double before narrowing: 1e39 is a valid double but exceeds the float maximum of
    // about 3.4e38. fabs covers the negative side as well.
    if (std::fabs(v) > std::numeric_limits<float>::max()) return Fail(path, "number out of range");
    out = static_cast<float>(v);
    return true;
  }

  // A null string is the empty string (that is how a missing text is written).
  bool String(const Json& j, const Path& path, std::string& out) {
    if (j.is_null()) {
      out.clear();
      return true;
    }
    if (!j.is_string()) return Expected(path, "a string", j);
    out = j.get_ref<const std::string&>();
    return true;
  }

  template <typename E>
  bool Enum(const Json& j, const Path& path, E& out) {
    // Enums are stored as numbers, so Int supplies the type and range checks.
    int32_t v = 0;
    if (!Int(j, path, v)) return false;
    out = static_cast<E>(v);  // values this build does not know are kept as they are
    return true;
  }

  // Reads an array by calling elem(reader, json, path, value) for each entry. The entries collect
  // in a local list, so `out` keeps its old content if one of them fails.
  template <typename T, typename ElemFn>
  bool List(const Json& j, const Path& path, std::vector<T>& out, ElemFn elem) {
    if (!j.is_array()) return Expected(path, "an array", j);
    std::vector<T> list;
    list.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // A fresh value per entry: members missing from one entry keep their defaults instead of
      // inheriting from the entry before.
      T v{};
      if (!elem(*this, j[i], path.Index(i), v)) return false;
      list.push_back(std::move(v));
    }
    out = std::move(list);
    return true;
  }

  // Calls fn(name, member, path) for each listed member that is present and not null.
  template <typename Names, typename Fn>
  bool Object(const Json& j, const Path& path, const Names& names, Fn fn) {
    if (!j.is_object()) return Expected(path, "an object", j);
    // Walks the listed names, not the text, so members are read in list order and the error
    // reported is the first in that order. Unlisted members are passed over silently.
    for (const char* name : names) {
      auto it = j.find(name);
      // A null member is treated like a missing one, so the field keeps the value it had.
      if (it == j.end() || it->is_null()) continue;
      // Fields are filled in place, so a failure can leave the target half-filled; callers drop it
      // in that case.
      if (!fn(std::string_view(name), *it, path.Member(name))) return false;
    }
    return true;
  }

  // Rebuilt from the two arrays only when both are present with equal lengths; otherwise the
  // map keeps its reset value. A later duplicate key overwrites the earlier one.
  template <typename K, typename V, typename KeyFn, typename ValueFn>
  bool Map(const Json& j, const Path& path, SaveMap<K, V>& out, KeyFn keyFn, ValueFn valueFn) {
    // Pairs m_keys[i] with m_values[i]. A wrong JSON type fails the read, while a missing array or
    // unequal lengths only leave a note and return true.
    if (!j.is_object()) return Expected(path, "an object", j);
    auto keys = j.find("m_keys");
    auto values = j.find("m_values");
    const bool haveKeys = keys != j.end() && !keys->is_null();
    const bool haveValues = values != j.end() && !values->is_null();
    const Path keysPath = path.Member("m_keys");
    const Path valuesPath = path.Member("m_values");
    // Type checks come before the missing check, so m_keys given as a string is an error even when
    // m_values is absent.
    if (haveKeys && !keys->is_array()) return Expected(keysPath, "an array", *keys);
    if (haveValues && !values->is_array()) return Expected(valuesPath, "an array", *values);
    if (!haveKeys || !haveValues) {
      notes.push_back(path.Text() + ": m_keys or m_values missing; kept the reset value");
      return true;
    }
    // With 3 keys and 2 values there is no telling which value was lost, so no pair is used.
    if (keys->size() != values->size()) {
      notes.push_back(path.Text() + ": " + std::to_string(keys->size()) + " keys but " +
                      std::to_string(values->size()) + " values; kept the reset value");
      return true;
    }
    // Built apart from `out`, so the stored pairs replace the reset content instead of merging
    // with it.
    SaveMap<K, V> map;
    for (size_t i = 0; i < keys->size(); ++i) {
      K k{};
      V v{};
      // Keys and values have separate paths, so an error names the exact side and index, such as
      // save.player_levels.m_values[1].Exp.
      if (!keyFn(*this, (*keys)[i], keysPath.Index(i), k)) return false;
      if (!valueFn(*this, (*values)[i], valuesPath.Index(i), v)) return false;
      map.Set(k, std::move(v));
    }
    out = std::move(map);
    return true;
  }
};

// These free functions wrap Reader methods in the one signature that List and Map call, so they
// can be passed as element, key or value readers.
bool ReadInt(Reader& r, const Json& j, const Path& path, int32_t& out) { return r.Int(j, path, out); }
bool ReadString(Reader& r, const Json& j, const Path& path, std::string& out) { return r.String(j, path, out); }
template <typename E>
bool ReadEnum(Reader& r, const Json& j, const Path& path, E& out) {
  return r.Enum(j, path, out);
}

template <typename E>
bool ReadEnumList(Reader& r, const Json& j, const Path& path, std::vector<E>& out) {
  // ReadEnum<E> is named explicitly because List takes any callable type and could not deduce E
  // from the bare template name.
  return r.List(j, path, out, ReadEnum<E>);
}
bool ReadStringList(Reader& r, const Json& j, const Path& path, std::vector<std::string>& out) {
  return r.List(j, path, out, ReadString);
}

using Names = std::initializer_list<const char*>;

bool ReadMountainCard(Reader& r, const Json& j, const Path& path, SaveData::MountainCard& out) {
  return r.Object(j, path, Names{"Mountain", "CardType"}, [&](std::string_view name, const Json& m, const Path& p) {
    // Object passes on only the names listed in the call, so the last branch can stand for the
    // remaining name. A name added to the list needs its own test here, or it would be read into
    // CardType.
    return name == "Mountain" ? r.String(m, p, out.Mountain) : r.Enum(m, p, out.CardType);
  });
}

bool ReadMountainScore(Reader& r, const Json& j, const Path& path, SaveData::MountainScore& out) {
  return r.Object(j, path, Names{"Label", "Score"}, [&](std::string_view name, const Json& m, const Path& p) {
    return name == "Label" ? r.String(m, p, out.Label) : r.Int(m, p, out.Score);
  });
}

bool ReadPlayerMP(Reader& r, const Json& j, const Path& path, SaveData::PlayerMP& out) {
  return r.Object(j, path, Names{"Level", "Exp"}, [&](std::string_view name, const Json& m, const Path& p) {
    // Both members are int32_t, so one call serves both and the name only picks the target field.
    return r.Int(m, p, name == "Level" ? out.Level : out.Exp);
  });
}

bool ReadDifficulty(Reader& r, const Json& j, const Path& path, SaveData::Difficulty& out) {
  return r.Object(j, path, Names{"Current", "Max"}, [&](std::string_view name, const Json& m, const Path& p) {
    return r.Enum(m, p, name == "Current" ? out.Current : out.Max);
  });
}

bool ReadDifficultyCleared(Reader& r, const Json& j, const Path& path, SaveData::DifficultyCleared& out) {
  // The name is unused because the list holds a single member.
  return r.Object(j, path, Names{"Cleared"}, [&](std::string_view, const Json& m, const Path& p) {
    return ReadStringList(r, m, p, out.Cleared);
  });
}

bool ReadConfig(Reader& r, const Json& j, const Path& path, SaveData::ConfigSetting& out) {
  return r.Object(j, path,
                  Names{"Language", "IsFullScreen", "ResolutionIndex", "QualityIndex", "MasterVolume", "FastMode",
                        "ReducedMotion"},
                  [&](std::string_view name, const Json& m, const Path& p) {
                    if (name == "Language") return r.Enum(m, p, out.Language);
                    if (name == "IsFullScreen") return r.Bool(m, p, out.IsFullScreen);
                    if (name == "ResolutionIndex") return r.Int(m, p, out.ResolutionIndex);
                    if (name == "QualityIndex") return r.Int(m, p, out.QualityIndex);
                    if (name == "FastMode") return r.Bool(m, p, out.FastMode);
                    if (name == "ReducedMotion") return r.Bool(m, p, out.ReducedMotion);
                    // Only MasterVolume is left at this point; a new setting needs an entry in the
                    // name list and a test above this line.
                    return r.Float(m, p, out.MasterVolume);
                  });
}

// Member name -> reader.
bool ReadMember(Reader& r, std::string_view name, const Json& m, const Path& p, SaveData& s) {
  // Names come from kMembers by way of Object. A field is read only if it appears both there and
  // here, and its type in SaveData decides which reader fits.
  if (name == "LanguageSelected") return r.Bool(m, p, s.LanguageSelected);
  if (name == "last_play_mountain_label") return r.String(m, p, s.last_play_mountain_label);
  if (name == "mountain_cleared") return ReadStringList(r, m, p, s.mountain_cleared);
  if (name == "group_opened") return ReadStringList(r, m, p, s.group_opened);
  if (name == "mountain_score") return r.List(m, p, s.mountain_score, ReadMountainScore);
  if (name == "mountain_try_count") return r.Map(m, p, s.mountain_try_count, ReadString, ReadInt);
  if (name == "mountain_use_cards") return r.Map(m, p, s.mountain_use_cards, ReadMountainCard, ReadInt);
  if (name == "mountain_attack_cards") return r.Map(m, p, s.mountain_attack_cards, ReadMountainCard, ReadInt);
  if (name == "enabled_cards") return ReadEnumList(r, m, p, s.enabled_cards);
  if (name == "used_cards") return ReadEnumList(r, m, p, s.used_cards);
  if (name == "enabled_gears") return ReadEnumList(r, m, p, s.enabled_gears);
  if (name == "used_gears") return ReadEnumList(r, m, p, s.used_gears);
  if (name == "found_enemy_attacks") return ReadEnumList(r, m, p, s.found_enemy_attacks);
  if (name == "read_talks") return ReadStringList(r, m, p, s.read_talks);
  if (name == "played_bgm") return ReadStringList(r, m, p, s.played_bgm);
  // Map keys are enum numbers here, and they go through the same range check as other enums.
  if (name == "player_levels") return r.Map(m, p, s.player_levels, ReadEnum<PlayerTypes>, ReadPlayerMP);
  if (name == "player_difficulty") return r.Map(m, p, s.player_difficulty, ReadEnum<PlayerTypes>, ReadDifficulty);
  if (name == "difficulty_cleared") {
    return r.Map(m, p, s.difficulty_cleared, ReadEnum<ChallengeLevels>, ReadDifficultyCleared);
  }
  if (name == "BgmType") return r.Int(m, p, s.BgmType);
  if (name == "game_flags") return ReadEnumList(r, m, p, s.game_flags);
  if (name == "PlayerType") return r.Enum(m, p, s.PlayerType);
  // Reached for config_setting alone. A name added to kMembers without a line above would be read
  // as the settings object.
  return ReadConfig(r, m, p, s.config_setting);
}

// Serves twice: it drives which members are read and in what order, and it decides which members
// of the text count as unknown.
constexpr const char* kMembers[] = {
    "LanguageSelected", "last_play_mountain_label", "mountain_cleared", "group_opened",
    "mountain_score", "mountain_try_count", "mountain_use_cards", "mountain_attack_cards",
    "enabled_cards", "used_cards", "enabled_gears", "used_gears",
    "found_enemy_attacks", "read_talks", "played_bgm", "player_levels",
    "player_difficulty", "difficulty_cleared", "BgmType", "game_flags",
    "PlayerType", "config_setting"};

}  // namespace

// Parses the text, fills a local record through ReadMember, and hands it over only when every
// member has passed. The two catch blocks turn exceptions from parsing or reading into error text.
SaveJsonReadResult SaveDataFromJsonText(std::string_view text) {
  SaveJsonReadResult result;
  try {
    Json j = Json::parse(text.begin(), text.end());
    if (!j.is_object()) {
      result.error = std::string("the text is not a JSON object (found ") + j.type_name() + ")";
      // The syntax is valid here, but text whose top level is, say, an array is reported in the
      // same class as malformed text.
      result.notJson = true;
      return result;
    }
    Reader r;
    // Members missing from the text keep the values this fresh record starts with.
    SaveData s;
    const Path root{nullptr, "save", 0};
    if (!r.Object(j, root, kMembers, [&](std::string_view name, const Json& m, const Path& p) {
          return ReadMember(r, name, m, p, s);
        })) {
      // Notes gathered before the failure are not passed on, and notJson stays false because the
      // text itself parsed.
      result.error = r.error;
      return result;
    }
    // A second pass over the text's own members, needed because Object looks only for names it
    // knows. It covers the top level only, so unknown members inside nested objects leave no note.
    for (const auto& [name, value] : j.items()) {
      bool known = false;
      for (const char* k : kMembers) known = known || name == k;
      if (!known) r.notes.push_back("save." + name + ": unknown member ignored");
    }
    result.notes = std::move(r.notes);
    result.data = std::move(s);
  } catch (const nlohmann::json::parse_error& e) {
    // parse_error derives from std::exception, so this handler has to come before the general one
    // for notJson to be set.
    result.error = std::string("not valid JSON (") + e.what() + ")";
    result.notJson = true;
  } catch (const std::exception& e) {
    // Takes other exceptions, such as the library's out_of_range for a number like 1e400 that does
    // not fit a double. notJson stays false for these.
    result.error = std::string("could not be read (") + e.what() + ")";
  }
  return result;
}

}  // namespace alpenglow

// Writes a save record as its stored JSON text. The text is composed directly in field order
// (building a JSON tree first took most of the time of a save); strings go through the JSON
// library's own escaping, so the output is always valid JSON.
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/log.h"
#include "progress/save_json.h"

namespace alpenglow {
namespace {

// Builds the JSON text in one pass. Opening brackets, keys and scalars all call Separate first,
// which decides from first_ and pending_value_ whether a comma or line break is due. Calls must
// nest properly: each Begin needs its End, and inside an object each Key is followed by one value.
class Writer {
 public:
  explicit Writer(int indent) : indent_(indent) {}

  // Moves the text out, so it is called once, after the outermost container is closed.
  std::string Take() { return std::move(out_); }

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // A member name inside an object; the value follows.
  void Key(const char* name) {
    // Runs before pending_value_ is set; the other way round it would clear the flag and leave out
    // the comma between members.
    Separate();
    out_ += '"';
    out_ += name;  // our own member names: plain ASCII, nothing to escape
    out_ += indent_ >= 0 ? "\": " : "\":";
    // Makes the next Separate return at once, so the value stays on the key's line with no comma
    // before it.
    pending_value_ = true;
  }

  void Bool(bool v) { Scalar(v ? "true" : "false"); }

  void Int(int32_t v) {
    // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room and
    // ec needs no check.
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), v);
    Scalar(std::string_view(buf, static_cast<size_t>(end - buf)));
  }

  template <typename E>
  void Enum(E v) {
    // Enums are stored as their numbers, so renumbering an enumerator changes the meaning of saves
    // already written.
    Int(static_cast<int32_t>(v));
  }

  // The float's shortest decimal form, so 0.8f is written as 0.8 rather than 0.800000011920929.
  void Float(float v) {
    // JSON has no form for NaN or infinity; to_chars would write "nan" or "inf" and spoil the
    // whole text.
    if (!std::isfinite(v)) {
      Log::Warning("SaveData: non-finite float written as 0");
      v = 0.0f;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), v);
    Scalar(std::string_view(buf, static_cast<size_t>(end - buf)));
  }

  void String(const std::string& v) {
    // Invalid UTF-8 in a label must not abort a save: it is replaced, not thrown.
    Scalar(nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }

  // The callback must write exactly one value per item, since commas are counted per value
  // written.
  template <typename T, typename Fn>
  void List(const std::vector<T>& list, Fn each) {
    BeginArray();
    for (const T& v : list) each(*this, v);
    EndArray();
  }

  // Walks the map twice in the same order, so position i in m_keys belongs to position i in
  // m_values: a=1, b=2 gives {"m_keys":["a","b"],"m_values":[1,2]}.
  template <typename Dict, typename KeyFn, typename ValueFn>
  void Map(const Dict& map, KeyFn key, ValueFn value) {
    BeginObject();
    Key("m_keys");
    BeginArray();
    for (const auto& entry : map) key(*this, entry.first);
    EndArray();
    Key("m_values");
    BeginArray();
    for (const auto& entry : map) value(*this, entry.second);
    EndArray();
    EndObject();
  }

 private:
  // Before a value or key: a comma after an earlier sibling, then the line break and indent.
  void Separate() {
    if (pending_value_) {
      pending_value_ = false;
      return;
    }
    // With no container open this is the outermost value, which takes neither comma nor line
    // break.
    if (!first_.empty()) {
      if (!first_.back()) out_ += ',';
      first_.back() = false;
      NewLine();
    }
  }
  void NewLine() {
    // A negative indent means compact text; 0 still breaks lines but adds no spaces.
    if (indent_ < 0) return;
    out_ += '\n';
    out_.append(first_.size() * static_cast<size_t>(indent_), ' ');
  }
  void Scalar(std::string_view text) {
    Separate();
    out_ += text;
  }
  void Open(char c) {
    Separate();
    out_ += c;
    // Pushed after Separate, so the bracket counts as an element of the outer container, not of
    // the one it opens.
    first_.push_back(true);
  }
  void Close(char c) {
    // Popped before NewLine so that the closing bracket lines up with the outer level. An empty
    // container stays on one line, as [] or {}.
    const bool empty = first_.back();
    first_.pop_back();
    if (!empty) NewLine();
    out_ += c;
  }

  int indent_;
  std::string out_;
  std::vector<bool> first_;  // per open container: no element written yet
  bool pending_value_ = false;
};

void WriteString(Writer& w, const std::string& s) { w.String(s); }
void WriteInt(Writer& w, int32_t v) { w.Int(v); }
template <typename E>
void WriteEnum(Writer& w, E v) {
  w.Enum(v);
}

// Serves as a map key too: an object cannot be a JSON member name, but it can be an element of
// m_keys.
void WriteMountainCard(Writer& w, const SaveData::MountainCard& c) {
  w.BeginObject();
  w.Key("Mountain");
  w.String(c.Mountain);
  w.Key("CardType");
  w.Enum(c.CardType);
  w.EndObject();
}

void WriteRecord(Writer& w, const SaveData& s) {
  w.BeginObject();
  w.Key("LanguageSelected");
  w.Bool(s.LanguageSelected);
  w.Key("last_play_mountain_label");
  w.String(s.last_play_mountain_label);
  w.Key("mountain_cleared");
  w.List(s.mountain_cleared, WriteString);
  w.Key("group_opened");
  w.List(s.group_opened, WriteString);
  w.Key("mountain_score");
  w.List(s.mountain_score, [](Writer& ww, const SaveData::MountainScore& m) {
    ww.BeginObject();
    ww.Key("Label");
    ww.String(m.Label);
    ww.Key("Score");
    ww.Int(m.Score);
    ww.EndObject();
  });
  w.Key("mountain_try_count");
  w.Map(s.mountain_try_count, WriteString, WriteInt);
  w.Key("mountain_use_cards");
  w.Map(s.mountain_use_cards, WriteMountainCard, WriteInt);
  w.Key("mountain_attack_cards");
  w.Map(s.mountain_attack_cards, WriteMountainCard, WriteInt);
  w.Key("enabled_cards");
  w.List(s.enabled_cards, WriteEnum<Card::Type>);
  w.Key("used_cards");
  w.List(s.used_cards, WriteEnum<Card::Type>);
  w.Key("enabled_gears");
  w.List(s.enabled_gears, WriteEnum<Gear::Type>);
  w.Key("used_gears");
  w.List(s.used_gears, WriteEnum<Gear::Type>);
  w.Key("found_enemy_attacks");
  w.List(s.found_enemy_attacks, WriteEnum<EnemyAttack::Type>);
  w.Key("read_talks");
  w.List(s.read_talks, WriteString);
  w.Key("played_bgm");
  w.List(s.played_bgm, WriteString);
  w.Key("player_levels");
  w.Map(s.player_levels, WriteEnum<PlayerTypes>, [](Writer& ww, const SaveData::PlayerMP& mp) {
    ww.BeginObject();
    ww.Key("Level");
    ww.Int(mp.Level);
    ww.Key("Exp");
    ww.Int(mp.Exp);
    ww.EndObject();
  });
  w.Key("player_difficulty");
  w.Map(s.player_difficulty, WriteEnum<PlayerTypes>, [](Writer& ww, const SaveData::Difficulty& d) {
    ww.BeginObject();
    ww.Key("Current");
    ww.Enum(d.Current);
    ww.Key("Max");
    ww.Enum(d.Max);
    ww.EndObject();
  });
  w.Key("difficulty_cleared");
  w.Map(s.difficulty_cleared, WriteEnum<ChallengeLevels>, [](Writer& ww, const SaveData::DifficultyCleared& c) {
    ww.BeginObject();
    ww.Key("Cleared");
    ww.List(c.Cleared, WriteString);
    ww.EndObject();
  });
  w.Key("BgmType");
  w.Int(s.BgmType);
  w.Key("game_flags");
  w.List(s.game_flags, WriteEnum<SaveData::Flags>);
  w.Key("PlayerType");
  w.Enum(s.PlayerType);
  w.Key("config_setting");
  w.BeginObject();
  w.Key("Language");
  w.Enum(s.config_setting.Language);
  w.Key("IsFullScreen");
  w.Bool(s.config_setting.IsFullScreen);
  w.Key("ResolutionIndex");
  w.Int(s.config_setting.ResolutionIndex);
  w.Key("QualityIndex");
  w.Int(s.config_setting.QualityIndex);
  w.Key("MasterVolume");
  w.Float(s.config_setting.MasterVolume);
  w.Key("FastMode");
  w.Bool(s.config_setting.FastMode);
  w.Key("ReducedMotion");
  w.Bool(s.config_setting.ReducedMotion);
  w.EndObject();
  w.EndObject();
}

}  // namespace

std::string SaveDataToJsonText(const SaveData& iSave, int indent) {
  // Every negative indent becomes -1, the compact form.
  Writer w(indent < 0 ? -1 : indent);
  WriteRecord(w, iSave);
  return w.Take();
}

}  // namespace alpenglow

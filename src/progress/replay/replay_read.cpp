// Reads a replay file. Replays come from outside (a player's report, a file in the data folder),
// so every line is parsed on its own with its size bounded and every member type-checked; the
// first fault refuses the file with its line number.
#include <nlohmann/json.hpp>

#include "data/card_enums.h"
#include "data/enum_info.h"
#include "progress/replay/replay.h"
#include "progress/save_json.h"

namespace alpenglow {
namespace {

using Json = nlohmann::json;

constexpr size_t kMaxHeaderLine = 4u << 20;  // the save record rides on the first line
constexpr size_t kMaxChoiceLine = 1024;
constexpr size_t kMaxChoices = 200000;        // far more than the longest climb makes

// Accepts 0x21 to 0x7e, so spaces, control characters and non-ASCII bytes are refused, as is an
// empty string.
bool Printable(std::string_view s, size_t max) {
  if (s.empty() || s.size() > max) return false;
  for (char c : s) {
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

// Upper-case digits are refused, matching what FileDigest writes; its 64 characters fit well
// within the limit, and the recorder's "0" passes too.
bool Hex(std::string_view s) {
  if (s.empty() || s.size() > 128) return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool Label(std::string_view s) {
  if (s.empty() || s.size() > 16) return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')) return false;
  }
  return true;
}

// Typed access to the JSON object of one line. The readers report failure through Fail, which
// stores the message with the line number and returns false, so callers can chain them with && and
// keep the message of the first failure.
class LineReader {
 public:
  explicit LineReader(size_t line) : line_(line) {}
  std::string error;

  bool Fail(const std::string& what) {
    error = "line " + std::to_string(line_) + ": " + what;
    return false;
  }
  // The parser reports bad input by exception; catching it here turns it into an ordinary failure.
  // An array or a bare number is valid JSON but is refused, because the member lookups need an
  // object.
  bool Parse(std::string_view text, Json& out) {
    try {
      out = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
      return Fail(std::string("not JSON (") + e.what() + ")");
    }
    if (!out.is_object()) return Fail("not a JSON object");
    return true;
  }
  bool String(const Json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end()) return Fail(std::string("\"") + key + "\" is missing");
    if (!it->is_string()) return Fail(std::string("\"") + key + "\" must be a string");
    out = it->get<std::string>();
    return true;
  }
  // Reads a whole number from lo to hi, both included; hi must not be negative, because it is cast
  // to unsigned below. On failure out is left alone.
  bool Int(const Json& o, const char* key, int64_t lo, int64_t hi, int64_t& out) {
    auto it = o.find(key);
    if (it == o.end()) return Fail(std::string("\"") + key + "\" is missing");
    if (!it->is_number_integer()) return Fail(std::string("\"") + key + "\" must be a whole number");
    // A value above the int64_t range would turn negative when converted: 2^64-1 would become -1
    // and pass where negative scores are allowed. So it is compared as unsigned first.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(hi)) {
      return Fail(std::string("\"") + key + "\" is out of range");
    }
    const int64_t v = it->get<int64_t>();
    if (v < lo || v > hi) return Fail(std::string("\"") + key + "\" is out of range");
    out = v;
    return true;
  }
  // A seed may use all 64 bits, so it cannot go through Int. The JSON library stores a parsed
  // non-negative whole number as unsigned, so -5 and 1.5 fail here.
  bool Seed(const Json& o, uint64_t& out) {
    auto it = o.find("seed");
    if (it == o.end()) return Fail("\"seed\" is missing");
    if (!it->is_number_unsigned()) return Fail("\"seed\" must be a whole number from 0 to 2^64-1");
    out = it->get<uint64_t>();
    return true;
  }

 private:
  size_t line_;
};

// Each step is guarded by ok, so after one failure the rest are skipped and the first message
// stands. On failure r may be partly filled and must not be used.
bool ReadHeader(std::string_view text, Replay& r, std::string& error) {
  LineReader in(1);
  Json o;
  std::string s;
  int64_t n = 0;
  bool ok = in.Parse(text, o);
  if (ok) {
    auto f = o.find("replay");
    if (f == o.end() || !f->is_number_integer()) {
      ok = in.Fail("not a replay (no \"replay\" format number)");
    } else if (f->get<int64_t>() != Replay::kFormat) {
      ok = in.Fail("replay format " + f->dump() + ", this game reads format " + std::to_string(Replay::kFormat));
    }
  }
  ok = ok && in.String(o, "version", r.version);
  if (ok && !Printable(r.version, 64)) ok = in.Fail("\"version\" is not a version");
  ok = ok && in.String(o, "data", r.data);
  if (ok && !Hex(r.data)) ok = in.Fail("\"data\" is not a digest (lower-case hex)");
  ok = ok && in.String(o, "climber", s);
  if (ok) {
    std::optional<PlayerTypes> climber = ParseEnum<PlayerTypes>(s);
    if (!climber) {
      ok = in.Fail("unknown climber \"" + s.substr(0, 40) + "\"");
    } else {
      r.climber = *climber;
    }
  }
  ok = ok && in.String(o, "mountain", r.mountain);
  if (ok && !Label(r.mountain)) ok = in.Fail("\"mountain\" is not a mountain label");
  ok = ok && in.Int(o, "challenge", 0, 10, n);
  if (ok) r.challenge = static_cast<int>(n);
  ok = ok && in.Seed(o, r.seed);
  // The shortcut's start, when there was one.
  if (ok && o.contains("deck")) {
    const Json& deck = o["deck"];
    if (!deck.is_array() || deck.empty() || deck.size() > Replay::kMaxDeck) {
      ok = in.Fail("\"deck\" must be a list of 1 to " + std::to_string(Replay::kMaxDeck) + " card names");
    }
    // Testing ok skips the loop when the list itself was refused above, and stops it at the first
    // bad card.
    for (size_t i = 0; ok && i < deck.size(); ++i) {
      const std::optional<Card::Type> card =
          deck[i].is_string() ? ParseEnum<Card::Type>(deck[i].get<std::string>()) : std::nullopt;
      if (!card || *card == Card::Type::None) {
        ok = in.Fail("\"deck\": unknown card " + deck[i].dump().substr(0, 40));
      } else {
        r.deck.push_back(*card);
      }
    }
  }
  if (ok && o.contains("round")) {
    // A round that is present must be 1 to 9; without the member r.round stays 0, the usual start.
    ok = in.Int(o, "round", 1, 9, n);
    if (ok) r.round = static_cast<int>(n);
  }
  if (ok) {
    auto save = o.find("save");
    if (save == o.end() || !save->is_object()) {
      ok = in.Fail("\"save\" must be the save record (an object)");
    } else {
      // The record is turned back into text so the save reader can parse and judge it; its message
      // is passed on under this line's number.
      SaveJsonReadResult sr = SaveDataFromJsonText(save->dump());
      if (!sr) {
        ok = in.Fail("the save record: " + sr.error);
      } else {
        r.save = *sr.data;
      }
    }
  }
  if (!ok) error = in.error;
  return ok;
}

// A choice line, or the end line (sets `ended`).
bool ReadLine(size_t line, std::string_view text, Replay& r, bool& ended, std::string& error) {
  LineReader in(line);
  Json o;
  if (!in.Parse(text, o)) {
    error = in.error;
    return false;
  }
  bool ok = true;
  // A line with an "end" member is taken as the end line even if it also has "at".
  if (o.contains("end")) {
    std::string kind;
    int64_t round = 0, height = 0, score = 0;
    ok = in.String(o, "end", kind) && in.Int(o, "round", 0, 99, round) && in.Int(o, "height", 0, 1000000, height) &&
         in.Int(o, "score", -100000000, 100000000, score);
    std::optional<ReplayEndKind> k = ok ? ReplayEndFromName(kind) : std::nullopt;
    if (ok && !k) ok = in.Fail("unknown end \"" + kind.substr(0, 40) + "\"");
    if (ok) {
      r.end = ReplayEnd{*k, static_cast<int>(round), static_cast<int>(height), static_cast<int>(score), ""};
      if (auto note = o.find("note"); note != o.end()) {
        if (!note->is_string()) {
          ok = in.Fail("\"note\" must be a string");
        } else {
          // An over-long note is cut to 400 bytes rather than refused.
          r.end.note = note->get<std::string>().substr(0, 400);
        }
      }
      ended = true;
    }
  } else {
    std::string at, name;
    ok = in.String(o, "at", at) && in.String(o, "choice", name);
    std::optional<ReplayPlace> p = ok ? ReplayPlaceFromName(at) : std::nullopt;
    if (ok && !p) ok = in.Fail("unknown place \"" + at.substr(0, 40) + "\"");
    if (ok && !IsKnownReplayChoice(*p, name)) {
      ok = in.Fail("unknown choice \"" + name.substr(0, 40) + "\" at " + at);
    }
    if (ok) r.choices.push_back({*p, name});
  }
  if (!ok) error = in.error;
  return ok;
}

}  // namespace

// Walks the text line by line: the header first, then the choices, then one end line. The replay
// is handed over only after the whole text has passed, so a refused file never yields a partial
// one.
ReplayReadResult ReplayFromText(std::string_view text) {
  ReplayReadResult out;
  if (text.size() > kMaxReplayBytes) {
    out.error = "too large for a replay";
    return out;
  }
  if (text.empty()) {
    out.error = "empty: not a replay";
    return out;
  }
  Replay r;
  bool ended = false;
  bool header = false;
  size_t line = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    // A last line without a newline runs to the end of the text; pos then passes the size and the
    // loop ends.
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view l = text.substr(pos, eol - pos);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    pos = eol + 1;
    // Counted before blank lines are skipped, so reported numbers match the file's real lines.
    ++line;
    if (l.empty()) continue;
    if (ended) {
      out.error = "line " + std::to_string(line) + ": more after the end line";
      return out;
    }
    const size_t max = !header ? kMaxHeaderLine : kMaxChoiceLine;
    if (l.size() > max) {
      out.error = "line " + std::to_string(line) + ": too long";
      return out;
    }
    if (!header) {
      // A header after a blank line is refused: line is then at least 2, ReadHeader is not called
      // and the error is still empty, so the message is supplied below.
      if (line != 1 || !ReadHeader(l, r, out.error)) {
        if (out.error.empty()) out.error = "line 1: not a replay (the first line must be its header)";
        return out;
      }
      header = true;
      continue;
    }
    if (r.choices.size() >= kMaxChoices) {
      out.error = "line " + std::to_string(line) + ": more choices than any climb makes";
      return out;
    }
    if (!ReadLine(line, l, r, ended, out.error)) return out;
  }
  if (!ended) {
    out.error = "truncated: the end line is missing (line " + std::to_string(line + 1) + ")";
    return out;
  }
  out.replay = std::move(r);
  return out;
}

}  // namespace alpenglow

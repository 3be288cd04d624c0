/*
 * Collects the names of the cues that source code and the master tables ask for, along with the
 * place that asks, and picks out those no bank holds. Source text is scanned as characters, not
 * parsed: comments are blanked first, then identifiers followed by a bracket are taken as calls or
 * definitions, and the string literals in the matching span become requests. Blanking keeps the
 * length of the text, so an offset in the blanked copy also gives the line in the original. Both
 * collectors return the same request type, which MissingCues compares with the available names.
 */
#include "sound/bank/cue_check.h"

#include <cctype>

#include "data/master_build.h"

namespace alpenglow {
namespace {

bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Counts the line breaks before `pos`, so lines start at 1 and a break still belongs to the line
// it ends: in "a\nb", offset 1 gives 1 and offset 2 gives 2.
int LineAt(std::string_view text, size_t pos) {
  int line = 1;
  for (size_t i = 0; i < pos && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// Blanks out comments (keeping line breaks), so commented-out calls ask for nothing.
std::string WithoutComments(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    // Literals are stepped over first, so the slashes in "a//b" do not start a comment.
    if (out[i] == '"' || out[i] == '\'') {
      const char q = out[i];
      for (++i; i < out.size() && out[i] != q && out[i] != '\n'; ++i) {
        if (out[i] == '\\') ++i;
      }
    } else if (out.compare(i, 2, "//") == 0) {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      while (i < out.size() && out.compare(i, 2, "*/") != 0) {
        if (out[i] != '\n') out[i] = ' ';
        ++i;
      }
      if (i + 1 < out.size()) out[i] = out[i + 1] = ' ';
    }
  }
  return out;
}

// The end of the bracketed span that opens at `open` ('(' or '{'), or npos.
size_t MatchClose(const std::string& s, size_t open) {
  // Counts just the kind of bracket found at `open` and skips what stands in double quotes. In
  // "(a(b)c)" the depth goes 1, 2, 1, 0 and the answer is 6.
  const char o = s[open], c = o == '(' ? ')' : '}';
  int depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    if (s[i] == '"') {
      for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\') ++i;
      }
      continue;
    }
    if (s[i] == o) ++depth;
    if (s[i] == c && --depth == 0) return i;
  }
  return std::string::npos;
}

void Literals(const std::string& s, size_t from, size_t to, const std::string& file, std::string_view original,
              std::vector<CueRequest>& out) {
  for (size_t i = from; i < to; ++i) {
    if (s[i] != '"') continue;
    size_t j = i + 1;
    std::string value;
    for (; j < to && s[j] != '"'; ++j) {
      // The backslash is dropped and the character after it kept, so an escaped quote does not end
      // the literal.
      if (s[j] == '\\') ++j;
      value += s[j];
    }
    if (!value.empty()) out.push_back({value, file + ":" + std::to_string(LineAt(original, i))});
    i = j;
  }
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Whether the declaration that ends at the name starting at `name` returns a string.
bool ReturnsString(const std::string& s, size_t name) {
  // Walks back to the previous semicolon, brace or line break, so the return type has to stand on
  // the same line as the name: "std::string CampBgm(" passes, "void SetBgm(" does not.
  size_t from = name;
  while (from > 0 && s[from - 1] != ';' && s[from - 1] != '}' && s[from - 1] != '{' && s[from - 1] != '\n') --from;
  return s.substr(from, name - from).find("string") != std::string::npos;
}

}  // namespace

std::vector<CueRequest> CuesInSource(std::string_view text, const std::string& file) {
  const std::string s = WithoutComments(text);
  std::vector<CueRequest> out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsIdent(s[i]) || (i > 0 && IsIdent(s[i - 1]))) continue;
    size_t j = i;
    while (j < s.size() && IsIdent(s[j])) ++j;
    const std::string_view name(s.data() + i, j - i);
    size_t k = j;
    while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k]))) ++k;
    if (k >= s.size() || s[k] != '(') {
      i = j - 1;
      continue;
    }
    const size_t close = MatchClose(s, k);
    if (close == std::string::npos) break;
    if (name == "PlaySe" || name == "PlayBgm" || name == "PlayEnv" || name == "PlaySound") {
      Literals(s, k, close, file, text, out);
    } else if ((EndsWith(name, "Bgm") || EndsWith(name, "Env") || EndsWith(name, "Se")) && ReturnsString(s, i)) {
      // A definition (the parameter list is followed by a body): its returned literals.
      size_t b = close + 1;
      // White space and `const` may stand between the parameter list and the body. A plain
      // declaration reaches ";" here and gives nothing.
      while (b < s.size() && (std::isspace(static_cast<unsigned char>(s[b])) || s.compare(b, 5, "const") == 0)) {
        b += s.compare(b, 5, "const") == 0 ? 5 : 1;
      }
      if (b < s.size() && s[b] == '{') {
        const size_t end = MatchClose(s, b);
        for (size_t r = s.find("return", b); r != std::string::npos && r < end; r = s.find("return", r + 6)) {
          if (r > 0 && IsIdent(s[r - 1])) continue;
          // Literals up to the semicolon count, so `return night ? "A" : "B";` asks for both cues.
          const size_t semi = s.find(';', r);
          Literals(s, r, std::min(semi, end), file, text, out);
        }
      }
    }
    // Goes on right after the name, not after the closing bracket, so calls nested in arguments or
    // in a body are found too.
    i = j - 1;
  }
  return out;
}

std::vector<CueRequest> CuesInTables(const MasterBuildResult& master) {
  std::vector<CueRequest> out;
  if (!master.data) return out;
  auto row = [&](const char* table, size_t index) {
    // Record i takes its line from record_rows[i]. When the layout does not know the table or the
    // row, the place is the bare file name, such as "BgmSet.csv".
    auto it = master.layout.find(table);
    if (it == master.layout.end() || index >= it->second.record_rows.size()) return std::string(table) + ".csv";
    return it->second.file + ":" + std::to_string(it->second.record_rows[index]);
  };
  auto add = [&](const std::string& cue, std::string where) {
    if (!cue.empty()) out.push_back({cue, std::move(where)});
  };
  const auto& sets = master.data->BgmSet;
  for (size_t i = 0; i < sets.size(); ++i) {
    add(sets[i].Env, row("BgmSet", i) + " (Env)");
    add(sets[i].A, row("BgmSet", i) + " (A)");
    add(sets[i].B, row("BgmSet", i) + " (B)");
    add(sets[i].C, row("BgmSet", i) + " (C)");
  }
  const auto& room = master.data->MusicRoom;
  for (size_t i = 0; i < room.size(); ++i) {
    add(room[i].Env, row("MusicRoom", i) + " (Env)");
    add(room[i].SoundLabel, row("MusicRoom", i) + " (SoundLabel)");
  }
  return out;
}

std::map<std::string, std::vector<std::string>> MissingCues(const std::vector<CueRequest>& requests,
                                                            const std::set<std::string, std::less<>>& available) {
  std::map<std::string, std::vector<std::string>> missing;
  for (const CueRequest& r : requests) {
    // A missing cue asked for twice gets one entry with both places, in the order of the requests.
    if (available.find(r.cue) == available.end()) missing[r.cue].push_back(r.where);
  }
  return missing;
}

}  // namespace alpenglow

// Checks of what the texts say, beyond their being there: one word for each game term (the
// glossary), terms in brackets that name something, placeholders that are filled, plurals that
// follow their number, and names that players could take for one another.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "data/help_enums.h"
#include "data/help_values.h"
#include "data/master_check.h"
#include "data/text_scan.h"

namespace alpenglow {
namespace {

// Splits a glossary cell at slashes and trims plain spaces, keeping those inside a term: "hit
// point / HP" gives "hit point" and "HP". Blank pieces are dropped, so an empty cell gives an
// empty list.
std::vector<std::string> SplitTerms(const std::string& list) {
  std::vector<std::string> out;
  std::string cur;
  auto flush = [&] {
    const size_t b = cur.find_first_not_of(' ');
    const size_t e = cur.find_last_not_of(' ');
    if (b != std::string::npos) out.push_back(cur.substr(b, e - b + 1));
    cur.clear();
  };
  for (char c : list) {
    if (c == '/') {
      flush();
    } else {
      cur += c;
    }
  }
  // The last term has no slash after it, so it is still waiting in cur.
  flush();
  return out;
}

// The cast matters: bytes of Japanese text can be negative as char, and isalnum is undefined for
// such values.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Where `word` occurs in `text`: English as a whole word, case folded; Japanese anywhere.
std::vector<size_t> Occurrences(const std::string& text, const std::string& word, bool english) {
  std::vector<size_t> out;
  // An empty word would otherwise match at every position.
  if (word.empty() || word.size() > text.size()) return out;
  for (size_t at = 0; at + word.size() <= text.size(); ++at) {
    bool same = true;
    for (size_t k = 0; k < word.size() && same; ++k) {
      same = english ? Lower(text[at + k]) == Lower(word[k]) : text[at + k] == word[k];
    }
    if (!same) continue;
    if (english) {
      // A boundary is needed only where the word itself begins or ends with a letter or digit.
      // "card" is not found in "discard", because an s stands before it, nor in "cards", because
      // an s follows; a plural to avoid therefore needs its own entry in the list.
      const bool open = at == 0 || !IsWordChar(text[at - 1]) || !IsWordChar(word.front());
      const size_t end = at + word.size();
      const bool close = end == text.size() || !IsWordChar(text[end]) || !IsWordChar(word.back());
      if (!open || !close) continue;
    }
    out.push_back(at);
  }
  return out;
}

// Runs the checks over one set of master data. It keeps references to the data, the layout and the
// error list, so all three must outlive it; the texts are collected once, at construction.
class TextChecker {
 public:
  TextChecker(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors)
      : data_(data), layout_(layout), errors_(errors), texts_(CollectTexts(data)) {}

  // No check depends on the result of another; the order only decides the order in which errors
  // are listed.
  void Run() {
    CheckGlossaryRows();
    CheckGlossaryUse();
    CheckTermBrackets();
    CheckPlaceholders();
    CheckPlurals();
    CheckNames();
  }

 private:
  void Add(const std::string& table, size_t index, const std::string& field, const std::string& message) {
    auto it = layout_.find(table);
    // Row and column stay 0 when the table has no layout or the index lies beyond its rows, so the
    // error is reported even without a place.
    int row = 0, column = 0;
    if (it != layout_.end()) {
      if (index < it->second.record_rows.size()) row = it->second.record_rows[index];
      column = it->second.ColumnOf(field);
    }
    errors_.push_back({table + ".csv", row, column, message});
  }
  void Add(const TextRef& t, const std::string& message) { Add(t.table, t.index, t.field, t.field + ": " + message); }

  int RowOf(const std::string& table, size_t index) const {
    auto it = layout_.find(table);
    return it != layout_.end() && index < it->second.record_rows.size() ? it->second.record_rows[index] : 0;
  }

  // Makes sure that a glossary row does not forbid its own term, and that a row linked to a help
  // entry carries the same names as that entry in both languages.
  void CheckGlossaryRows() {
    for (size_t i = 0; i < data_.Glossary.size(); ++i) {
      const MstGlossaryEntity& g = data_.Glossary[i];
      for (bool english : {false, true}) {
        const std::string& term = english ? g.Term_en : g.Term;
        for (const std::string& avoid : SplitTerms(english ? g.AvoidEn : g.AvoidJp)) {
          // An occurrence of equal length can only be the whole term. "deck" is reported for the
          // term "Deck", since English ignores case, but not for "Deck size", where it is merely a
          // part.
          if (!Occurrences(term, avoid, english).empty() && term.size() == avoid.size()) {
            Add("Glossary", i, english ? "AvoidEn" : "AvoidJp", "\"" + avoid + "\" is the term itself");
          }
        }
      }
      if (g.Help == HelpTextType::None) continue;
      const MstHelpEntity* h = nullptr;
      for (const MstHelpEntity& e : data_.Help) {
        if (e.Type == g.Help && h == nullptr) h = &e;
      }
      if (h == nullptr) continue;  // the reference check reports it
      if (h->Name != g.Term) {
        Add("Glossary", i, "Term", "Term: \"" + g.Term + "\" is the help entry " + EnumName(g.Help) + ", which is named \"" + h->Name + "\"");
      }
      if (h->Name_en != g.Term_en) {
        Add("Glossary", i, "Term_en",
            "Term_en: \"" + g.Term_en + "\" is the help entry " + EnumName(g.Help) + ", which is named \"" + h->Name_en + "\"");
      }
    }
  }

  // A word to avoid counts only where it is not part of a longer term ("守り" in "お守り").
  bool InsideLongerTerm(const std::string& text, size_t at, size_t length, bool english) const {
    for (const MstGlossaryEntity& g : data_.Glossary) {
      const std::string& term = english ? g.Term_en : g.Term;
      // Only strictly longer terms can excuse a word; one of equal length would be the word
      // itself.
      if (term.size() <= length) continue;
      for (size_t t : Occurrences(text, term, english)) {
        // Positions are in bytes. With three bytes per character in UTF-8, "守り" in "お守り" starts at
        // 3 and is 6 long; the term spans 0 to 9 and so covers it.
        if (t <= at && at + length <= t + term.size()) return true;
      }
    }
    return false;
  }

  // Looks in each text outside the glossary for words the glossary replaces by a term, using the
  // list of the text's own language.
  void CheckGlossaryUse() {
    for (const TextRef& t : texts_) {
      if (t.table == "Glossary" || t.text.empty()) continue;
      for (size_t i = 0; i < data_.Glossary.size(); ++i) {
        const MstGlossaryEntity& g = data_.Glossary[i];
        for (const std::string& avoid : SplitTerms(t.english ? g.AvoidEn : g.AvoidJp)) {
          for (size_t at : Occurrences(t.text, avoid, t.english)) {
            if (InsideLongerTerm(t.text, at, avoid.size(), t.english)) continue;
            Add(t, "\"" + avoid + "\" is called \"" + (t.english ? g.Term_en : g.Term) + "\" in this game (Glossary.csv row " +
                       std::to_string(RowOf("Glossary", i)) + ")");
            // One report per avoided word and text is enough, so further occurrences are passed
            // over. Occurrences inside longer terms do not use up that report.
            break;
          }
        }
      }
    }
  }

  // "[term]" colours a term; it must be one the player can look up: a help entry, a card or a
  // glossary term, in the text's own language.
  void CheckTermBrackets() {
    // Index 0 holds the Japanese names and index 1 the English ones. The lookup is exact, so case
    // and spaces inside the brackets count.
    std::set<std::string> known[2];
    for (const MstHelpEntity& h : data_.Help) known[0].insert(h.Name), known[1].insert(h.Name_en);
    for (const MstCardEntity& c : data_.Card) known[0].insert(c.Name), known[1].insert(c.Name_en);
    for (const MstGlossaryEntity& g : data_.Glossary) known[0].insert(g.Term), known[1].insert(g.Term_en);
    for (const TextRef& t : texts_) {
      size_t open = t.text.find('[');
      while (open != std::string::npos) {
        const size_t close = t.text.find(']', open);
        // Without a closing bracket no further term can be complete, so the scan of this text
        // ends.
        if (close == std::string::npos) break;
        const std::string term = t.text.substr(open + 1, close - open - 1);
        if (!known[t.english ? 1 : 0].count(term)) {
          Add(t, "\"[" + term + "]\" names no help entry, card or glossary term");
        }
        open = t.text.find('[', close);
      }
    }
  }

  // Only texts the game gives values may carry placeholders, the same ones in both languages.
  void CheckPlaceholders() {
    std::map<std::pair<std::string, size_t>, std::map<std::string, std::vector<int>>> by_record;
    for (const TextRef& t : texts_) {
      std::vector<int> slots = PlaceholdersOf(t.text);
      if (slots.empty()) continue;
      // Sorted and without repeats, the slots compare as a set: a text with {1}, {0} and {1} gives
      // 0, 1.
      std::sort(slots.begin(), slots.end());
      slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
      // The sets 0 and 0, 1 pass. The set 1 fails for lacking {0}, and any set whose largest slot
      // is above 1 fails too.
      if (slots == std::vector<int>{1} || slots.back() > 1) {
        Add(t, "only {0} and {1} are filled, and {1} only together with {0}");
      }
      // Tests for a leading "Name", which covers both Name and Name_en. Names in the hazard and
      // help tables may hold no placeholder at all.
      const bool is_name = t.field.rfind("Name", 0) == 0;
      bool allowed = t.table == "Text";
      // A hazard's description gets a single value, so it may use {0} but not {0} with {1}.
      if (t.table == "EnemyAtk" && !is_name) allowed = slots == std::vector<int>{0};
      if (t.table == "Help" && !is_name) allowed = IsCompanionCallHelp(data_.Help[t.index].Type);
      if (!allowed) Add(t, "this text is shown as it is; its placeholders would stay unfilled");
    }
    // The two languages of one text fill the same places.
    std::map<std::string, const TextRef*> jp;
    for (const TextRef& t : texts_) {
      // Cutting the three characters of "_en" gives the Japanese field's name, so both languages
      // share one key. A Japanese text has to come before its English partner in texts_, or the
      // pair is not compared.
      const std::string base = t.english ? t.field.substr(0, t.field.size() - 3) : t.field;
      const std::string key = t.table + "\n" + std::to_string(t.index) + "\n" + base;
      if (!t.english) {
        jp[key] = &t;
        continue;
      }
      auto it = jp.find(key);
      // A text missing in either language is passed over, since there is nothing to compare.
      if (it == jp.end() || it->second->text.empty() || t.text.empty()) continue;
      std::vector<int> a = PlaceholdersOf(it->second->text), b = PlaceholdersOf(t.text);
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      a.erase(std::unique(a.begin(), a.end()), a.end());
      b.erase(std::unique(b.begin(), b.end()), b.end());
      // Order and repetition do not count, as a translation may need to move or repeat a value.
      if (a != b) Add(t, "the Japanese and English texts have different placeholders");
    }
  }

  // English counts its nouns: "1 card" but "2 cards". A number shown before a plural noun takes a
  // plural choice "{0|card|cards}" instead.
  void CheckPlurals() {
    for (const TextRef& t : texts_) {
      for (const PluralChoice& c : PluralChoicesOf(t.text)) {
        const std::vector<int> slots = PlaceholdersOf(t.text);
        if (c.forms.size() != 2) Add(t, "a plural choice has two forms, the one and the many: {0|card|cards}");
        if (std::find(slots.begin(), slots.end(), c.slot) == slots.end()) {
          Add(t, "the plural choice follows {" + std::to_string(c.slot) + "}, which the text does not show");
        }
      }
      if (!t.english) continue;
      // Adding to i instead of subtracting from the size keeps texts shorter than three characters
      // from wrapping below zero. Only a bare slot such as {0} matches; a plural choice has a bar
      // after its digit.
      for (size_t i = 0; i + 2 < t.text.size(); ++i) {
        if (t.text[i] != '{' || !std::isdigit(static_cast<unsigned char>(t.text[i + 1])) || t.text[i + 2] != '}') continue;
        size_t k = i + 3;
        auto skip_spaces = [&] {
          while (k < t.text.size() && t.text[k] == ' ') ++k;
        };
        skip_spaces();
        // A bracketed term may stand between number and noun. In "{0} [Guard] cards" the bracket
        // closes at 10, k moves on to 12, and the word read is "cards".
        if (k < t.text.size() && t.text[k] == '[') {
          const size_t close = t.text.find(']', k);
          if (close == std::string::npos) continue;
          k = close + 1;
          skip_spaces();
        }
        if (t.text.compare(k, 5, "more ") == 0) k += 5;
        size_t e = k;
        while (e < t.text.size() && std::isalpha(static_cast<unsigned char>(t.text[e]))) ++e;
        const std::string word = t.text.substr(k, e - k);
        // Goes by the ending alone. The length test lets short words such as "is" and "as"
        // through, and the two longer exceptions are named.
        if (word.size() > 2 && word.back() == 's' && word != "this" && word != "its") {
          Add(t, "\"" + t.text.substr(i, e - i) + "\" reads wrong for 1; write a plural choice ({" +
                     std::string(1, t.text[i + 1]) + "|one|many})");
        }
      }
    }
  }

  struct NamedThing {
    std::string table;
    size_t index;
    std::string field;
    std::string name;
    int climber;  // bit 1 the main climber, bit 2 the companion; 3 for both or not a card or gear
  };

  // Two cards (or gears) whose names differ only in punctuation, case, spaces or a spelling the
  // glossary lists are taken for one; the same name is allowed only for one climber's twin of the
  // other's card or gear. Names of other things may match a card exactly, never nearly.
  void CheckNames() {
    for (bool english : {false, true}) {
      std::vector<NamedThing> things;
      for (size_t i = 0; i < data_.Card.size(); ++i) {
        const MstCardEntity& c = data_.Card[i];
        things.push_back({"Card", i, english ? "Name_en" : "Name", english ? c.Name_en : c.Name, c.Friend ? 2 : 1});
      }
      for (size_t i = 0; i < data_.Gear.size(); ++i) {
        const MstGearEntity& g = data_.Gear[i];
        // A gear marked for neither climber is treated below as one for both, so that it is
        // compared with every other gear.
        const int climber = (g.Player ? 1 : 0) | (g.Friend ? 2 : 0);
        things.push_back({"Gear", i, english ? "Name_en" : "Name", english ? g.Name_en : g.Name, climber == 0 ? 3 : climber});
      }
      for (size_t i = 0; i < data_.AutoGear.size(); ++i) {
        const MstAutoGearEntity& a = data_.AutoGear[i];
        things.push_back({"AutoGear", i, english ? "Name_en" : "Name", english ? a.Name_en : a.Name, 3});
      }
      for (size_t i = 0; i < data_.Help.size(); ++i) {
        const MstHelpEntity& h = data_.Help[i];
        things.push_back({"Help", i, english ? "Name_en" : "Name", english ? h.Name_en : h.Name, 3});
      }
      for (size_t i = 0; i < data_.EnemyAtk.size(); ++i) {
        const MstEnemyAtkEntity& e = data_.EnemyAtk[i];
        things.push_back({"EnemyAtk", i, english ? "Name_en" : "Name", english ? e.Name_en : e.Name, 3});
      }
      // Holds pointers into things, which must not grow from here on, since that could move its
      // elements.
      std::map<std::string, std::vector<const NamedThing*>> by_key;
      for (const NamedThing& n : things) {
        // Unnamed records are left out; they would otherwise all share one key and be reported
        // against each other.
        if (!n.name.empty()) by_key[Key(n.name, english)].push_back(&n);
      }
      for (const auto& [key, group] : by_key) {
        for (size_t a = 0; a < group.size(); ++a) {
          for (size_t b = a + 1; b < group.size(); ++b) {
            const NamedThing& x = *group[a];
            const NamedThing& y = *group[b];
            // An exact match matters only within the card table or within the gear table; a help
            // entry may bear the name of the card it explains.
            const bool lists = x.table == y.table && (x.table == "Card" || x.table == "Gear");
            std::string why;
            if (x.name != y.name) {
              why = "differs from \"" + x.name + "\" (" + x.table + ".csv row " + std::to_string(RowOf(x.table, x.index)) +
                    ") only by punctuation, case, spaces or spelling";
            } else if (lists && (x.climber & y.climber) != 0) {
              why = "is also the name of another " + std::string(x.table == "Card" ? "card" : "gear") + " (row " +
                    std::to_string(RowOf(x.table, x.index)) + ") the same climber can meet";
            }
            // The later record carries the error and the message points to the earlier one. Three
            // clashing names give three reports, one for each pair.
            if (!why.empty()) Add(y.table, y.index, y.field, y.field + ": \"" + y.name + "\" " + why);
          }
        }
      }
    }
  }

  // The name key with the glossary's terms and their other spellings turned into one mark per
  // term: terms first (longest first), so a word to avoid inside a longer term stays part of it.
  std::string Key(const std::string& name, bool english) const {
    std::vector<std::pair<std::string, std::string>> terms, avoids;
    for (size_t i = 0; i < data_.Glossary.size(); ++i) {
      const MstGlossaryEntity& g = data_.Glossary[i];
      // The closing \x01 keeps marks apart from digits that follow: term 1 before a "2" does not
      // read as term 12.
      const std::string mark = "\x01" + std::to_string(i) + "\x01";
      terms.emplace_back(NameKey(english ? g.Term_en : g.Term), mark);
      for (const std::string& avoid : SplitTerms(english ? g.AvoidEn : g.AvoidJp)) avoids.emplace_back(NameKey(avoid), mark);
    }
    // A longer pattern has to be replaced before a shorter one that it contains, or the shorter
    // would break it up. The stable sort keeps glossary order among equal lengths.
    auto longest_first = [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); };
    std::stable_sort(terms.begin(), terms.end(), longest_first);
    std::stable_sort(avoids.begin(), avoids.end(), longest_first);
    std::string key = NameKey(name);
    for (const auto* list : {&terms, &avoids}) {
      for (const auto& [pattern, mark] : *list) {
        // An empty pattern is found everywhere, so replacing it would insert marks without end.
        if (pattern.empty()) continue;
        // The search goes on behind the inserted mark, so a pattern is not looked for inside the
        // mark it has just written.
        for (size_t at = key.find(pattern); at != std::string::npos; at = key.find(pattern, at + mark.size())) {
          key.replace(at, pattern.size(), mark);
        }
      }
    }
    return key;
  }

  const MstCard& data_;
  const std::map<std::string, TableLayout>& layout_;
  DataErrors& errors_;
  std::vector<TextRef> texts_;
};

}  // namespace

// Appends to errors and leaves earlier entries in place, so several checks can share one list.
void CheckTextRules(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors) {
  TextChecker(data, layout, errors).Run();
}

}  // namespace alpenglow

/*
 * Checks a built master set and appends what it finds to the build's own error list. CheckMaster
 * goes over the tables twice: CollectKeys first gathers the keys of each keyed table, then
 * CheckFields and CheckStringRefs look references up in them, since a table may refer to one that
 * comes later in the list. Enemy decks and texts get checks of their own, followed by the rule and
 * text checks that take the data and the layout. LayoutOf and RowOf turn a table and record index
 * into a position for the message.
 */
#include "data/master_check.h"

#include <map>
#include <set>
#include <string_view>

#include "data/table_schema.h"

namespace alpenglow {
namespace {

using KeySets = std::map<std::string, std::set<std::string>>;

// A table without a layout gets a shared empty one. It is static so that the returned reference
// stays valid; its columns and rows all come out as 0.
const TableLayout& LayoutOf(const MasterBuildResult& b, const std::string& table) {
  static const TableLayout kNone;
  auto it = b.layout.find(table);
  return it == b.layout.end() ? kNone : it->second;
}

int RowOf(const TableLayout& layout, size_t index) {
  return index < layout.record_rows.size() ? layout.record_rows[index] : 0;
}

template <typename R>
void CollectKeys(const std::vector<R>& records, const MasterBuildResult& b, KeySets& keys, DataErrors& errors) {
  const TableDef<R>& def = TableOf<R>();
  // A table without a key gets no entry in keys, so a reference to it would be reported as having
  // no record.
  if (def.key == nullptr) return;
  const TableLayout& layout = LayoutOf(b, def.name);
  // def.key has to name one of the fields, because key_field is dereferenced for each record
  // below.
  const FieldDef<R>* key_field = nullptr;
  for (const auto& f : def.fields) {
    if (std::string_view(f.name) == def.key) key_field = &f;
  }
  std::map<std::string, int> first_row;
  auto& set = keys[def.name];
  for (size_t i = 0; i < records.size(); ++i) {
    const std::string key = key_field->text(records[i]);
    // Empty and unreadable keys were reported while building. Leaving them out keeps them from
    // causing duplicate errors too, or from serving as the target of a reference.
    if (key.empty() || (i < layout.key_unreadable.size() && layout.key_unreadable[i])) continue;
    // emplace keeps the first row seen. The same key in rows 2, 5 and 9 gives errors at 5 and 9,
    // both naming row 2.
    auto [it, inserted] = first_row.emplace(key, RowOf(layout, i));
    if (!inserted) {
      errors.push_back({layout.file, RowOf(layout, i), layout.ColumnOf(def.key),
                        "duplicate key \"" + key + "\" (first in row " + std::to_string(it->second) + ")"});
    }
    set.insert(key);
  }
}

// Enumeration fields that name records of other tables, and paired Japanese/English texts.
template <typename R>
void CheckFields(const std::vector<R>& records, const MasterBuildResult& b, const KeySets& keys, DataErrors& errors) {
  const TableDef<R>& def = TableOf<R>();
  const TableLayout& layout = LayoutOf(b, def.name);
  for (size_t i = 0; i < records.size(); ++i) {
    const R& r = records[i];
    for (const auto& f : def.fields) {
      const int column = layout.ColumnOf(f.name);
      // The key field is exempt even if it has a ref_table; its values are what CollectKeys
      // gathered for this table.
      if (f.ref_table != nullptr && (def.key == nullptr || std::string_view(f.name) != def.key)) {
        const std::string value = f.text(r);
        // "None" and "Empty" count as no reference just where the field allows it; elsewhere they
        // need a record like other values.
        const bool is_none = f.zero_is_none && (value == "None" || value == "Empty");
        auto table = keys.find(f.ref_table);
        if (!is_none && (table == keys.end() || !table->second.count(value))) {
          errors.push_back({layout.file, RowOf(layout, i), column,
                            std::string(f.name) + ": \"" + value + "\" has no record in " + f.ref_table + ".csv"});
        }
      }
      const std::string_view name = f.name;
      // The length test keeps substr in range and requires a base name before the suffix:
      // "Text_en" is paired with "Text", while "_en" alone is not a pair.
      if (name.size() > 3 && name.substr(name.size() - 3) == "_en") {
        const std::string_view base = name.substr(0, name.size() - 3);
        for (const auto& g : def.fields) {
          // With a column missing from the file, its emptiness says nothing.
          if (base != g.name || column == 0 || layout.ColumnOf(g.name) == 0) continue;
          const bool jp_empty = g.text(r).empty();
          const bool en_empty = f.text(r).empty();
          // Two filled or two empty texts pass. When one side is empty, the error points at the
          // empty cell, not at the filled one.
          if (jp_empty != en_empty) {
            const bool missing_en = en_empty;
            errors.push_back({layout.file, RowOf(layout, i), layout.ColumnOf(missing_en ? f.name : g.name),
                              std::string(missing_en ? f.name : g.name) +
                                  (missing_en ? ": the English text is missing" : ": the Japanese text is missing")});
          }
        }
      }
    }
  }
}

// Table and field are matched as strings, and an entry that matches nothing checks nothing, so
// spell them exactly as the schema does.
struct StringRef {
  const char* table;
  const char* field;
  const char* target;
};

// Text columns that name a record of another table by its label (empty means none).
const StringRef kStringRefs[] = {
    {"Gear", "Mountain", "Mountain"},          {"Mountain", "BgmRound", "BgmRound"},
    {"WorldMapRoute", "Mountain1", "Mountain"}, {"WorldMapRoute", "Mountain2", "Mountain"},
    {"WorldMapRoute", "Mountain3", "Mountain"},
};

template <typename R>
void CheckStringRefs(const std::vector<R>& records, const MasterBuildResult& b, const KeySets& keys,
                     DataErrors& errors) {
  const TableDef<R>& def = TableOf<R>();
  const TableLayout& layout = LayoutOf(b, def.name);
  // Called once per table type; the entries naming other tables are passed over.
  for (const StringRef& ref : kStringRefs) {
    if (std::string_view(ref.table) != def.name) continue;
    for (const auto& f : def.fields) {
      if (std::string_view(f.name) != ref.field) continue;
      auto target = keys.find(ref.target);
      for (size_t i = 0; i < records.size(); ++i) {
        const std::string value = f.text(records[i]);
        if (value.empty()) continue;
        if (target == keys.end() || !target->second.count(value)) {
          errors.push_back({layout.file, RowOf(layout, i), layout.ColumnOf(f.name),
                            std::string(f.name) + ": \"" + value + "\" has no record in " + ref.target + ".csv"});
        }
      }
    }
  }
}

void CheckEnemyDeckLabels(const MasterBuildResult& b, const KeySets& keys, DataErrors& errors) {
  const TableLayout& layout = LayoutOf(b, "EnemyDeck");
  // The empty-set branch makes this expression a temporary copy, and binding it to a const
  // reference keeps that copy alive to the end of the function.
  const auto& enemies = keys.count("Enemy") ? keys.at("Enemy") : std::set<std::string>{};
  const auto& deck = b.data->EnemyDeck;
  for (size_t i = 0; i < deck.size(); ++i) {
    std::string label = deck[i].Label;
    // The exact match comes first, so a round whose own label ends in "B" is accepted as it is.
    // Otherwise "A10B" passes if Enemy has "A10". A bare "B" would shorten to an empty label,
    // which CollectKeys does not store, so it is reported.
    if (enemies.count(label)) continue;
    // The hard route's deck is the round's label with "B" appended.
    if (!label.empty() && label.back() == 'B' && enemies.count(label.substr(0, label.size() - 1))) continue;
    errors.push_back({layout.file, RowOf(layout, i), layout.ColumnOf("Label"),
                      "Label: \"" + label + "\" is not a round of Enemy.csv"});
  }
}

void CheckTexts(const MasterBuildResult& b, DataErrors& errors) {
  const TableLayout& layout = LayoutOf(b, "Text");
  const auto& texts = b.data->Text;
  std::set<std::string> labels;
  // A missing column was already reported once while building; without these flags each row would
  // repeat it as an empty text.
  const bool has_jp = layout.ColumnOf("Text") > 0, has_en = layout.ColumnOf("Text_en") > 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    // Labels are gathered even when a text is empty, so such an entry is reported as empty but not
    // also as missing.
    labels.insert(texts[i].Label);
    if (has_jp && texts[i].Text.empty()) {
      errors.push_back({layout.file, RowOf(layout, i), layout.ColumnOf("Text"), "Text: the Japanese text is empty"});
    }
    if (has_en && texts[i].Text_en.empty()) {
      errors.push_back({layout.file, RowOf(layout, i), layout.ColumnOf("Text_en"), "Text_en: the English text is empty"});
    }
  }
  for (const std::string& key : RequiredTextKeys()) {
    if (!labels.count(key)) errors.push_back({layout.file, 0, 0, "the text \"" + key + "\" is missing"});
  }
}

}  // namespace

// Run it once per build: errors are appended, so a second call would list the same findings again.
void CheckMaster(MasterBuildResult& build) {
  if (!build.data) return;
  KeySets keys;
// Has to finish for all tables before the next expansion, or references to tables not yet
// collected would be reported as broken.
#define ALPENGLOW_COLLECT_KEYS(Record, Table) CollectKeys(build.data->Table, build, keys, build.errors);
  ALPENGLOW_MASTER_TABLES(ALPENGLOW_COLLECT_KEYS)
#undef ALPENGLOW_COLLECT_KEYS
#define ALPENGLOW_CHECK_FIELDS(Record, Table)                 \
  CheckFields(build.data->Table, build, keys, build.errors);  \
  CheckStringRefs(build.data->Table, build, keys, build.errors);
  ALPENGLOW_MASTER_TABLES(ALPENGLOW_CHECK_FIELDS)
#undef ALPENGLOW_CHECK_FIELDS
  CheckEnemyDeckLabels(build, keys, build.errors);
  CheckTexts(build, build.errors);
  // These run even when errors were found above, so they have to cope with default values, missing
  // columns and empty tables.
  CheckRuleAssumptions(*build.data, build.layout, build.errors);
  CheckTextRules(*build.data, build.layout, build.errors);
  CheckTextNumbers(*build.data, build.layout, build.errors);
}

}  // namespace alpenglow

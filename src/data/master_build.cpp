/*
 * Turns raw CSV tables into typed record lists. BuildMaster indexes the tables by name and runs
 * BuildTable for each one in the master list; BuildTable first maps header columns to fields, then
 * parses the rows through that map. Next to the records it fills a TableLayout, whose record_rows
 * and key_unreadable stay parallel to the record list, so later checks can turn a record index
 * back into a cell. Bad input adds an error and the work goes on.
 */
#include "data/master_build.h"

#include <set>

#include "data/table_schema.h"

namespace alpenglow {
namespace {

template <typename R>
void BuildTable(const RawTable& raw, std::vector<R>& out, TableLayout& layout, DataErrors& errors) {
  const TableDef<R>& def = TableOf<R>();
  layout.file = raw.file;

  // Header: which field each column fills (-1 for a column we do not know).
  std::vector<int> field_of_column(raw.csv.header.size(), -1);
  std::vector<const char*> field_names;
  for (const auto& f : def.fields) field_names.push_back(f.name);
  std::set<int> seen_fields;
  for (size_t c = 0; c < raw.csv.header.size(); ++c) {
    const std::string name(TrimSpaces(raw.csv.header[c]));
    const int column = static_cast<int>(c) + 1;
    int found = -1;
    for (size_t i = 0; i < def.fields.size(); ++i) {
      if (name == def.fields[i].name) found = static_cast<int>(i);
    }
    // The column's entry stays -1, so its cells are skipped below and one header mistake gives one
    // error instead of one per row.
    if (found < 0) {
      if (name.empty()) {
        errors.push_back({raw.file, 1, column, "empty column name"});
        continue;
      }
      std::string msg = "unknown column \"" + name + "\"";
      const std::string hint = ClosestName(name, field_names.data(), static_cast<int>(field_names.size()));
      if (!hint.empty()) msg += " (did you mean \"" + hint + "\"?)";
      errors.push_back({raw.file, 1, column, msg});
      continue;
    }
    // The first column of that name keeps the field; the second stays at -1 and its cells are not
    // parsed.
    if (!seen_fields.insert(found).second) {
      errors.push_back({raw.file, 1, column, "column \"" + name + "\" appears twice"});
      continue;
    }
    field_of_column[c] = found;
    layout.column_of[name] = column;
  }
  // A missing column has no cell to point at, hence column 0. The records are still built, with
  // that field at its default.
  for (size_t i = 0; i < def.fields.size(); ++i) {
    if (!seen_fields.count(static_cast<int>(i))) {
      errors.push_back({raw.file, 1, 0, std::string("missing column \"") + def.fields[i].name + "\""});
    }
  }

  out.clear();
  out.reserve(raw.csv.rows.size());
  for (const CsvRow& row : raw.csv.rows) {
    R record{};
    bool key_unreadable = false;
    for (size_t c = 0; c < row.cells.size(); ++c) {
      // Blank cells beyond the header are tolerated. Under a three-column header, a fourth cell of
      // spaces passes, while "x" there is reported at column 4.
      if (c >= field_of_column.size()) {
        if (!TrimSpaces(row.cells[c]).empty()) {
          errors.push_back({raw.file, row.row, static_cast<int>(c) + 1, "cell outside the header's columns"});
        }
        continue;
      }
      const int field = field_of_column[c];
      if (field < 0) continue;
      const std::string problem = def.fields[field].parse(record, row.cells[c]);
      if (!problem.empty()) {
        // Remembered per record so that CollectKeys can leave this key out, instead of taking
        // whatever the field holds for a real key.
        if (def.key != nullptr && std::string_view(def.fields[field].name) == def.key) key_unreadable = true;
        errors.push_back({raw.file, row.row, static_cast<int>(c) + 1,
                          std::string(def.fields[field].name) + ": " + problem});
      }
    }
    // Cells a spreadsheet left off the end of a row read as empty.
    for (size_t c = row.cells.size(); c < field_of_column.size(); ++c) {
      const int field = field_of_column[c];
      if (field < 0) continue;
      // Parsing an empty text lets the field's own parser decide whether empty is allowed. With
      // four columns and two cells, columns 3 and 4 are handled here.
      const std::string problem = def.fields[field].parse(record, "");
      if (!problem.empty()) {
        errors.push_back({raw.file, row.row, static_cast<int>(c) + 1,
                          std::string(def.fields[field].name) + ": " + problem});
      }
    }
    if (def.key != nullptr) {
      for (const auto& f : def.fields) {
        if (std::string_view(f.name) == def.key && f.text(record).empty()) {
          errors.push_back({raw.file, row.row, layout.ColumnOf(def.key), std::string(def.key) + ": the key is empty"});
        }
      }
    }
    // A record with errors is still added, together with its row number and key flag. Skipping any
    // one of the three pushes would shift the later indexes against each other.
    out.push_back(std::move(record));
    layout.record_rows.push_back(row.row);
    layout.key_unreadable.push_back(key_unreadable);
  }
}

}  // namespace

// Columns count from 1, so 0 can stand for "not in the file"; the checks rely on that.
int TableLayout::ColumnOf(const std::string& field) const {
  auto it = column_of.find(field);
  return it == column_of.end() ? 0 : it->second;
}

MasterBuildResult BuildMaster(const std::vector<RawTable>& tables) {
  MasterBuildResult result;
  result.data = std::make_shared<MstCard>();

  // Holds pointers into the caller's vector, which outlives this call. When a name is given twice,
  // emplace keeps the first table and the second is reported but not built.
  std::map<std::string, const RawTable*> by_name;
  for (const RawTable& t : tables) {
    if (!by_name.emplace(t.name, &t).second) {
      result.errors.push_back({t.file, 0, 0, "table \"" + t.name + "\" is given twice"});
    }
  }
  std::set<std::string> known;
// #Table supplies the lookup name, the file name in the message and the layout key, while Table
// selects the container field. A table that was not given gets no layout entry.
#define ALPENGLOW_BUILD_TABLE(Record, Table)                                                    \
  {                                                                                             \
    known.insert(#Table);                                                                       \
    auto it = by_name.find(#Table);                                                             \
    if (it == by_name.end()) {                                                                  \
      result.errors.push_back({#Table ".csv", 0, 0, "the table is missing"});                   \
    } else {                                                                                    \
      BuildTable<Record>(*it->second, result.data->Table, result.layout[#Table], result.errors); \
    }                                                                                           \
  }
  ALPENGLOW_MASTER_TABLES(ALPENGLOW_BUILD_TABLE)
#undef ALPENGLOW_BUILD_TABLE
  for (const RawTable& t : tables) {
    // Has to follow the expansion above, which fills the set of known names.
    if (!known.count(t.name)) result.errors.push_back({t.file, 0, 0, "unknown table \"" + t.name + "\""});
  }
  return result;
}

}  // namespace alpenglow

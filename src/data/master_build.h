#pragma once
// From raw tables (as read from CSV files or from the data asset) to the master container.
// Every problem is collected with its file, row and column; nothing stops at the first one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/csv_reader.h"
#include "data/data_error.h"
#include "data/master_data.h"

namespace alpenglow {

struct RawTable {
  std::string name;  // "Card"
  std::string file;  // "Card.csv", used in messages
  CsvTable csv;
};

// Where each record and column came from, so later checks can point at cells.
struct TableLayout {
  std::string file;
  std::vector<int> record_rows;            // spreadsheet row of each record, in list order
  std::map<std::string, int> column_of;   // field name → 1-based column in the file
  std::vector<bool> key_unreadable;        // per record: its key cell did not parse
  int ColumnOf(const std::string& field) const;
};

struct MasterBuildResult {
  std::shared_ptr<MstCard> data;
  std::map<std::string, TableLayout> layout;  // by table name
  DataErrors errors;
  bool ok() const { return errors.empty(); }
};

// Builds the container. A missing table is an error; an extra table is an error too.
MasterBuildResult BuildMaster(const std::vector<RawTable>& tables);

}  // namespace alpenglow

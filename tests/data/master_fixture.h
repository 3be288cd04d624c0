#pragma once
// Small master sets for tests: every table with its full header and no rows, plus rows given as
// CSV text with the named columns only (the rest left blank).
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/csv_reader.h"
#include "data/master_build.h"
#include "data/master_check.h"
#include "data/table_schema.h"

namespace alpenglow::testing {

class MasterFixture {
 public:
  MasterFixture() {
    for (const std::string& name : MasterTableNames()) {
      RawTable t;
      t.name = name;
      t.file = name + ".csv";
      t.csv.header = MasterTableColumns(name);
      tables_[name] = t;
    }
    // The texts the game always needs, so a fixture is valid unless a test breaks it.
    std::string texts = "Label,Text,Text_en\n";
    for (const std::string& key : RequiredTextKeys()) texts += key + ",t,t\n";
    Rows("Text", texts);
  }

  // `csv`: a header naming some columns of the table, then rows. Rows are appended.
  MasterFixture& Rows(const std::string& table, const std::string& csv) {
    CsvTable part;
    CsvParseError err;
    ParseCsv(csv, part, err);
    RawTable& t = tables_.at(table);
    for (const CsvRow& r : part.rows) {
      CsvRow full;
      full.row = static_cast<int>(t.csv.rows.size()) + 2;
      full.cells.assign(t.csv.header.size(), "");
      for (size_t c = 0; c < part.header.size() && c < r.cells.size(); ++c) {
        for (size_t h = 0; h < t.csv.header.size(); ++h) {
          if (t.csv.header[h] == part.header[c]) full.cells[h] = r.cells[c];
        }
      }
      t.csv.rows.push_back(full);
    }
    return *this;
  }

  RawTable& Table(const std::string& name) { return tables_.at(name); }

  std::vector<RawTable> Tables() const {
    std::vector<RawTable> out;
    for (const std::string& name : MasterTableNames()) out.push_back(tables_.at(name));
    return out;
  }

  MasterBuildResult Build() const {
    MasterBuildResult r = BuildMaster(Tables());
    CheckMaster(r);
    return r;
  }

 private:
  std::map<std::string, RawTable> tables_;
};

inline std::vector<std::string> ErrorLines(const MasterBuildResult& r) {
  std::vector<std::string> lines;
  for (const auto& e : r.errors) lines.push_back(e.ToString());
  return lines;
}

}  // namespace alpenglow::testing

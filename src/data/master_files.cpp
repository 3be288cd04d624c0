/*
 * Imports a folder of CSV files in three steps: read, build, check. ReadTablesFromDir returns the
 * tables that could be read and lists the problems; ImportTables builds from them and runs
 * CheckMaster just when reading gave no errors.
 */
#include "data/master_files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/master_check.h"
#include "data/table_schema.h"

namespace alpenglow {

std::vector<RawTable> ReadTablesFromDir(const std::string& dir, DataErrors& errors) {
  namespace fs = std::filesystem;
  std::vector<RawTable> tables;
  std::error_code ec;
  // With an error_code the test returns false on failure instead of throwing, so a wrong path ends
  // up in the error list.
  if (!fs::is_directory(dir, ec)) {
    errors.push_back({dir, 0, 0, "not a folder"});
    return tables;
  }
  std::set<std::string> expected(MasterTableNames().begin(), MasterTableNames().end());
  for (const std::string& name : MasterTableNames()) {
    const fs::path path = fs::path(dir) / (name + ".csv");
    // Binary mode hands ParseCsv the file's bytes without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      errors.push_back({name + ".csv", 0, 0, "the file is missing"});
      continue;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    RawTable t;
    t.name = name;
    t.file = name + ".csv";
    CsvParseError err;
    // A file that fails to parse is left out, so BuildMaster will see that table as missing;
    // ImportTables removes this follow-on error.
    if (!ParseCsv(bytes.str(), t.csv, err)) {
      errors.push_back({t.file, err.row, 0, err.message});
      continue;
    }
    tables.push_back(std::move(t));
  }
  // A stray table is usually a misnamed one; say so rather than ignore it.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".csv") continue;
    if (!expected.count(entry.path().stem().string())) {
      errors.push_back({entry.path().filename().string(), 0, 0, "not a table of the game (unknown file name)"});
    }
  }
  return tables;
}

MasterBuildResult ImportMasterDir(const std::string& dir) {
  DataErrors read_errors;
  std::vector<RawTable> tables = ReadTablesFromDir(dir, read_errors);
  return ImportTables(tables, std::move(read_errors));
}

MasterBuildResult ImportTables(const std::vector<RawTable>& tables, DataErrors read_errors) {
  MasterBuildResult result = BuildMaster(tables);
  if (read_errors.empty()) {
    CheckMaster(result);
    return result;
  }
  // Cross-table checks mean little while tables are missing; list what could be read instead.
  std::set<std::string> unread;
  for (const DataError& e : read_errors) unread.insert(e.file);
  DataErrors all = std::move(read_errors);
  for (DataError& e : result.errors) {
    // Example: if Card.csv cannot be parsed, BuildMaster also reports "Card.csv" as missing. The
    // file name is in unread, so just the parse error remains. This relies on both places forming
    // the name as table plus ".csv".
    if (!unread.count(e.file)) all.push_back(std::move(e));
  }
  result.errors = std::move(all);
  return result;
}

}  // namespace alpenglow

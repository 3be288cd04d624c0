// One master table's bytes, read as a designer's CSV file and imported together with the other
// tables: the CSV reader, the cell parsers, the record builder and every check of the set.
//
// Input: one selector byte, then the CSV text. The selector's low seven bits pick the table
// (modulo the number of tables); its high bit picks the other tables: clear, the shipped master
// tables (so references between tables are exercised); set, the empty test fixture.
#include <string>
#include <vector>

#include "core/log.h"
#include "data/csv_reader.h"
#include "data/data_asset.h"
#include "data/master_files.h"
#include "data/table_schema.h"
#include "fuzz_support.h"
#include "master_fixture.h"

namespace {

using namespace alpenglow;

std::vector<RawTable>& ShippedTables() {
  static std::vector<RawTable> tables;
  return tables;
}
std::vector<RawTable>& FixtureTables() {
  static std::vector<RawTable> tables;
  return tables;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetConsoleLevel(LogLevel::Error);
  FixtureTables() = testing::MasterFixture().Tables();
  DataErrors errors;
  ShippedTables() = ReadTablesFromDir(ALPENGLOW_FUZZ_MASTER_DIR, errors);
  if (!errors.empty() || !ImportTables(ShippedTables(), {}).ok()) {
    fuzz::Fail("the shipped master tables do not import cleanly", ALPENGLOW_FUZZ_MASTER_DIR);
  }
  if (!ImportTables(FixtureTables(), {}).ok()) fuzz::Fail("the empty test fixture does not import cleanly");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool onFixture = (data[0] & 0x80) != 0;
  std::vector<RawTable> tables = onFixture ? FixtureTables() : ShippedTables();
  const size_t pick = (data[0] & 0x7F) % tables.size();
  const std::string_view bytes = fuzz::AsText(data + 1, size - 1);

  // As the folder reader does: a table with a CSV syntax error is left out and reported.
  DataErrors readErrors;
  CsvParseError parseError;
  CsvTable csv;
  if (ParseCsv(bytes, csv, parseError)) {
    tables[pick].csv = std::move(csv);
  } else {
    readErrors.push_back({tables[pick].file, parseError.row, 0, parseError.message});
    tables.erase(tables.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  const bool hadReadErrors = !readErrors.empty();
  const MasterBuildResult result = ImportTables(tables, std::move(readErrors));
  for (const DataError& e : result.errors) {
    if (e.ToString().empty()) fuzz::Fail("an import error without text");
  }
  if (hadReadErrors && result.ok()) fuzz::Fail("a CSV syntax error was lost");
  if (!result.ok()) return 0;
  if (!result.data) fuzz::Fail("a clean import without data");

  // What the build writes, the game must load: the asset of a clean import loads cleanly.
  const MasterBuildResult loaded = LoadDataAssetBytes(EncodeDataAsset(tables), "fuzz");
  if (!loaded.ok() || !loaded.data) {
    std::string why;
    for (const DataError& e : loaded.errors) why += e.ToString() + "\n";
    fuzz::Fail("tables that import cleanly give an asset that does not load", why);
  }
  return 0;
}

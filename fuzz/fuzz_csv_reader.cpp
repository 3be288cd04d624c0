// Arbitrary bytes as a CSV table: the reader alone, fast enough to cover its quoting, line
// ends and byte order mark thoroughly. What it reads must read back the same once written out
// again with every cell quoted.
#include <string>

#include "core/log.h"
#include "data/csv_reader.h"
#include "fuzz_support.h"

namespace {

using namespace alpenglow;

std::string Quoted(const std::vector<std::string>& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += '"';
    for (char c : cells[i]) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetConsoleLevel(LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CsvTable table;
  CsvParseError error;
  if (!ParseCsv(fuzz::AsText(data, size), table, error)) {
    if (error.row < 1 || error.message.empty()) fuzz::Fail("a CSV error without a row or a message");
    return 0;
  }
  int last = 1;
  for (const CsvRow& r : table.rows) {
    if (r.row <= last) fuzz::Fail("row numbers do not increase after the header");
    last = r.row;
  }
  if (table.header.empty() && !table.rows.empty()) fuzz::Fail("rows without a header");

  std::string written = table.header.empty() ? "" : Quoted(table.header);
  for (const CsvRow& r : table.rows) written += Quoted(r.cells);
  CsvTable again;
  if (!ParseCsv(written, again, error)) fuzz::Fail("a table written with quotes does not read back", error.message);
  if (again.header != table.header) fuzz::Fail("the header changes when written and read again");
  if (again.rows.size() != table.rows.size()) fuzz::Fail("the row count changes when written and read again");
  for (size_t i = 0; i < table.rows.size(); ++i) {
    if (again.rows[i].cells != table.rows[i].cells) fuzz::Fail("a row changes when written and read again");
  }
  return 0;
}

#pragma once
// A small reader for the master tables as a spreadsheet saves them: comma separated, fields in
// double quotes may hold commas, line breaks and doubled quotes; LF, CRLF or CR line ends; an
// optional UTF-8 byte order mark. Rows whose cells are all empty are skipped.
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow {

struct CsvRow {
  int row = 0;  // spreadsheet row number, 1-based; the header is row 1
  std::vector<std::string> cells;
};

struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
};

struct CsvParseError {
  int row = 0;
  std::string message;
};

// Returns false and fills `error` on a quote left open or text after a closing quote.
bool ParseCsv(std::string_view bytes, CsvTable& out, CsvParseError& error);

}  // namespace alpenglow

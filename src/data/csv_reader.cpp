/*
 * Splits CSV text into records in one pass over the bytes, then sorts the records into a header
 * and numbered rows. Two flags, in_quotes and after_quote, decide what the next byte means. The
 * output table is emptied first and filled only once the scan has succeeded, so a failed parse
 * leaves it empty.
 */
#include "data/csv_reader.h"

namespace alpenglow {
namespace {

bool AllEmpty(const std::vector<std::string>& cells) {
  for (const auto& c : cells) {
    if (!c.empty()) return false;
  }
  return true;
}

}  // namespace

bool ParseCsv(std::string_view bytes, CsvTable& out, CsvParseError& error) {
  out = CsvTable{};
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

  std::vector<std::vector<std::string>> records;
  std::vector<std::string> cells;
  std::string cell;
  bool in_quotes = false;
  bool after_quote = false;  // a quoted field just closed; only a separator may follow
  // Counts records, not text lines: a line break inside quotes does not advance it.
  int record_number = 1;
  bool record_has_content = false;

  auto end_cell = [&] {
    cells.push_back(std::move(cell));
    cell.clear();
    after_quote = false;
  };
  auto end_record = [&] {
    end_cell();
    records.push_back(std::move(cells));
    cells.clear();
    ++record_number;
    record_has_content = false;
  };

  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (in_quotes) {
      if (c == '"') {
        // The input "a""b" gives a"b, and the extra step skips the second quote of the pair.
        if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
          cell.push_back('"');
          ++i;
        } else {
          in_quotes = false;
          after_quote = true;
        }
      } else {
        cell.push_back(c);
      }
      continue;
    }
    if (c == ',') {
      end_cell();
      record_has_content = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      end_record();
    } else if (after_quote) {
      error = {record_number, "text after a closing quote"};
      return false;
    } else if (c == '"' && cell.empty()) {
      in_quotes = true;
      record_has_content = true;
    } else {
      cell.push_back(c);
      record_has_content = true;
    }
  }
  if (in_quotes) {
    error = {record_number, "a quoted cell is never closed"};
    return false;
  }
  // Adds a last record that has no line end; a file ending in a line break gains no extra one.
  if (record_has_content || !cell.empty()) end_record();

  int row = 1;
  for (auto& r : records) {
    const int this_row = row++;
    if (out.header.empty() && this_row == 1) {
      out.header = std::move(r);
      continue;
    }
    // The number is already taken, so rows after a skipped one keep their place in the sheet.
    if (AllEmpty(r)) continue;
    out.rows.push_back(CsvRow{this_row, std::move(r)});
  }
  return true;
}

}  // namespace alpenglow

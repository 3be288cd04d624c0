/*
 * Checks the CSV reader on whole inputs held in memory: line ends, quoting, blank rows, row
 * numbers and broken quotes. ParseCsv returns whether it succeeded and fills either the table or
 * an error with its row.
 */
#include "data/csv_reader.h"

#include <gtest/gtest.h>

namespace alpenglow {
namespace {

struct CsvCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> header;
  // Each row is paired with its number, counted from 1 with the header as row 1, so data starts at
  // 2.
  std::vector<std::pair<int, std::vector<std::string>>> rows;
};

TEST(CsvReader, ReadsWhatSpreadsheetsWrite) {
  // The byte order mark case names its first column "k" because a hex escape takes in every hex
  // digit that follows: after \xBF, an "a" would become part of the escape.
  const CsvCase cases[] = {
      {"plain", "a,b\n1,2\n", {"a", "b"}, {{2, {"1", "2"}}}},
      {"crlf and no final newline", "a,b\r\n1,2\r\n3,4", {"a", "b"}, {{2, {"1", "2"}}, {3, {"3", "4"}}}},
      {"old mac line ends", "a\r1\r", {"a"}, {{2, {"1"}}}},
      {"byte order mark", "\xEF\xBB\xBFk,v\nx,y\n", {"k", "v"}, {{2, {"x", "y"}}}},
      {"quoted comma, quote and line break", "a,b\n\"x, y\",\"say \"\"hi\"\"\nnow\"\n",
       {"a", "b"}, {{2, {"x, y", "say \"hi\"\nnow"}}}},
      {"blank rows keep their row numbers", "a,b\n,\n\n1,2\n", {"a", "b"}, {{4, {"1", "2"}}}},
      {"multi-line cell counts as one row", "a\n\"1\n2\"\n3\n", {"a"}, {{2, {"1\n2"}}, {3, {"3"}}}},
      {"trailing empty cells", "a,b,c\n1,,\n", {"a", "b", "c"}, {{2, {"1", "", ""}}}},
      {"japanese text", "k,v\nOk,はい\n", {"k", "v"}, {{2, {"Ok", "はい"}}}},
  };
  for (const CsvCase& c : cases) {
    SCOPED_TRACE(c.name);
    CsvTable t;
    CsvParseError err;
    ASSERT_TRUE(ParseCsv(c.bytes, t, err)) << err.message;
    EXPECT_EQ(t.header, c.header);
    // Must stop on a mismatch, as the loop below indexes both lists by the expected size.
    ASSERT_EQ(t.rows.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(t.rows[i].row, c.rows[i].first);
      EXPECT_EQ(t.rows[i].cells, c.rows[i].second);
    }
  }
}

TEST(CsvReader, ReportsBrokenQuotesWithTheirRow) {
  CsvTable t;
  CsvParseError err;
  EXPECT_FALSE(ParseCsv("a\n1\n\"open\n", t, err));
  EXPECT_EQ(err.row, 3);
  // Text after a closing quote is an error, not part of the cell.
  EXPECT_FALSE(ParseCsv("a,b\n\"x\"y,2\n", t, err));
  EXPECT_EQ(err.row, 2);
}

TEST(CsvReader, EmptyInputHasNoHeader) {
  CsvTable t;
  CsvParseError err;
  ASSERT_TRUE(ParseCsv("", t, err));
  EXPECT_TRUE(t.header.empty());
  EXPECT_TRUE(t.rows.empty());
}

}  // namespace
}  // namespace alpenglow

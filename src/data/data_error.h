#pragma once
// A problem in the master tables, pointing at the cell a designer has to fix.
#include <string>
#include <vector>

namespace alpenglow {

struct DataError {
  std::string file;  // e.g. "Card.csv"
  int row = 0;       // spreadsheet row, 1-based (the header is row 1); 0 when the whole file is meant
  int column = 0;    // 1-based; 0 when the whole row or file is meant
  std::string message;

  // "file:row:column: message", leaving out the parts that are 0.
  std::string ToString() const;
};

using DataErrors = std::vector<DataError>;

}  // namespace alpenglow

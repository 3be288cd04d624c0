/*
 * Formats a table problem as one line; a column is shown only when a row is.
 */
#include "data/data_error.h"

namespace alpenglow {

std::string DataError::ToString() const {
  std::string s = file;
  if (row > 0) {
    s += ':';
    s += std::to_string(row);
    if (column > 0) {
      s += ':';
      s += std::to_string(column);
    }
  }
  s += ": ";
  s += message;
  return s;
}

}  // namespace alpenglow

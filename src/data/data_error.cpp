#include "data/data_error.h"

namespace alpenglow {

std::string DataError::ToString() const {
  std::string s = file;
  if (row > 0) s += ":" + std::to_string(row);
  if (row > 0 && column > 0) s += ":" + std::to_string(column);
  s += ": " + message;
  return s;
}

}  // namespace alpenglow

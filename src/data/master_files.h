#pragma once
// Reading the designers' CSV tables from a folder, and the whole import in one call.
#include <string>
#include <vector>

#include "data/master_build.h"

namespace alpenglow {

// Reads "<Table>.csv" for every table; missing files and CSV syntax errors become errors.
std::vector<RawTable> ReadTablesFromDir(const std::string& dir, DataErrors& errors);

// Read, build and check: what `alpenglow-data check` does.
MasterBuildResult ImportMasterDir(const std::string& dir);
// The same for tables already read; `read_errors` are those of reading them.
MasterBuildResult ImportTables(const std::vector<RawTable>& tables, DataErrors read_errors);

}  // namespace alpenglow

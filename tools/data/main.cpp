// alpenglow-data: checks the designers' master tables and builds the data asset the game loads.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/data_asset.h"
#include "data/master_files.h"
#include "data/table_schema.h"

namespace {

using namespace alpenglow;

// The stream decides the exit status: help that was asked for goes to standard output and gives 0,
// while the same text on standard error marks a bad command line and gives 2.
int Usage(FILE* out) {
  std::fputs(
      "usage: alpenglow-data check DIR          validate every table of DIR\n"
      "       alpenglow-data build DIR -o FILE  validate, then write the data asset FILE\n"
      "       alpenglow-data dump FILE          print the record counts of a data asset\n",
      out);
  return out == stdout ? 0 : 2;
}

int PrintErrors(const MasterBuildResult& r) {
  for (const DataError& e : r.errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
  std::fprintf(stderr, "%zu error%s\n", r.errors.size(), r.errors.size() == 1 ? "" : "s");
  return 1;
}

void PrintCounts(const MstCard& data) {
// `Table` serves twice, as the printed name through `#Table` and as the member of `data` whose
// size is read, so the list macro must pass names of members of MstCard.
#define ALPENGLOW_PRINT_COUNT(Record, Table) std::printf("%-14s %5zu\n", #Table, data.Table.size());
  ALPENGLOW_MASTER_TABLES(ALPENGLOW_PRINT_COUNT)
#undef ALPENGLOW_PRINT_COUNT
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage(stderr);
  const std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") return Usage(stdout);

  if (command == "check" && argc == 3) {
    MasterBuildResult r = ImportMasterDir(argv[2]);
    if (!r.ok()) return PrintErrors(r);
    PrintCounts(*r.data);
    return 0;
  }
  if (command == "build" && argc == 5 && std::strcmp(argv[3], "-o") == 0) {
    std::string write_error;
    MasterBuildResult r = BuildDataAsset(argv[2], argv[4], write_error);
    if (!r.ok()) return PrintErrors(r);
    // The tables can be good and the write still fail, so this is a second check after `r.ok()`.
    if (!write_error.empty()) {
      std::fprintf(stderr, "%s\n", write_error.c_str());
      return 1;
    }
    return 0;
  }
  if (command == "dump" && argc == 3) {
    MasterBuildResult r = LoadDataAsset(argv[2]);
    if (!r.ok()) return PrintErrors(r);
    PrintCounts(*r.data);
    return 0;
  }
  // A known command with the wrong number of arguments matches no branch and ends here too:
  // `check` without DIR has argc 2, not 3.
  return Usage(stderr);
}

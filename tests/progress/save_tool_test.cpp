// The alpenglow-save tool, run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "progress/save_json.h"
#include "progress/save_system.h"
#include "save_sample_record.h"
#include "save_test_folder.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

using testing::AsBytes;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

struct ToolRun {
  // Stays -1 if the tool cannot be started and is also used if a signal ends it, so neither passes
  // for one of the expected codes 0, 1 and 2.
  int exitCode = -1;
  std::string out;
};

// Runs the tool with a shell command line tail; stderr is folded into `out`.
ToolRun RunTool(const std::string& args) {
  ToolRun r;
  const std::string cmd = std::string("'") + TestSaveTool() + "' " + args + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  size_t n = 0;
  while ((n = fread(buf, 1, sizeof(buf), pipe)) > 0) r.out.append(buf, n);
  // Called only after reading to the end of the output, since a tool still writing could otherwise
  // be cut off by the closed pipe. The returned value is a wait status, from which the exit code
  // has to be extracted.
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Keeps spaces in a path from splitting the argument. Single quotes inside the path are not
// escaped, so it must not contain any.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(SaveTool, PackThenDumpGivesThePrettyRecordWithResetValuesFilledIn) {
  TempFolder folder;
  WriteBytes(folder.File("record.json"), AsBytes(R"({"BgmType":3,"mountain_cleared":["A00"],"Extra":1})"));
  const ToolRun pack = RunTool("pack " + Quoted(folder.File("record.json")) + " -o " + Quoted(folder.File("save.bytes")));
  ASSERT_EQ(pack.exitCode, 0) << pack.out;
  // The unknown member is reported but is no error: the exit code above is still 0.
  EXPECT_NE(pack.out.find("Extra"), std::string::npos) << "unknown members are mentioned";

  SaveDecodeResult decoded = SaveSystem::ReadFile(folder.File("save.bytes"));
  ASSERT_TRUE(decoded) << decoded.detail;
  // A fresh record with the two given members set, so the comparison also covers the values that
  // pack had to fill in.
  SaveData expected;
  expected.BgmType = 3;
  expected.mountain_cleared = {"A00"};
  EXPECT_TRUE(decoded.data->SameStoredContent(expected));

  const ToolRun dump = RunTool("dump " + Quoted(folder.File("save.bytes")));
  ASSERT_EQ(dump.exitCode, 0) << dump.out;
  EXPECT_EQ(dump.out, SaveDataToJsonText(expected, 2) + "\n");
}

TEST(SaveTool, DumpOfAFullRecordRoundTrips) {
  TempFolder folder;
  SaveSystem store(folder.path());
  ASSERT_TRUE(store.Save(testing::FilledRecord()));
  const ToolRun dump = RunTool("dump " + Quoted(store.SavePath()));
  ASSERT_EQ(dump.exitCode, 0) << dump.out;
  // The captured text includes stderr, so a stray message from the tool would make this parse
  // fail.
  SaveJsonReadResult back = SaveDataFromJsonText(dump.out);
  ASSERT_TRUE(back) << back.error;
  EXPECT_TRUE(back.data->SameStoredContent(testing::FilledRecord()));
  // The raw form is the compact text, without the indent of 2 that a plain dump has.
  const ToolRun raw = RunTool("dump --raw " + Quoted(store.SavePath()));
  EXPECT_EQ(raw.out, SaveDataToJsonText(testing::FilledRecord()) + "\n");
}

TEST(SaveTool, DumpOfADamagedFileFailsAndMovesNothing) {
  TempFolder folder;
  WriteBytes(folder.File("save.bytes"), AsBytes("\x10\0\0\0short"));
  const ToolRun dump = RunTool("dump " + Quoted(folder.File("save.bytes")));
  EXPECT_EQ(dump.exitCode, 1);
  EXPECT_NE(dump.out.find("incomplete or damaged"), std::string::npos) << dump.out;
  // Unlike Load in the game, a dump only reads: the damaged file keeps its name and no other file
  // appears.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"save.bytes"}));
  EXPECT_EQ(RunTool("dump " + Quoted(folder.File("missing.bytes"))).exitCode, 1);
}

TEST(SaveTool, PackRejectsABadRecordAndWritesNothing) {
  TempFolder folder;
  WriteBytes(folder.File("bad.json"), AsBytes(R"({"BgmType":"loud"})"));
  const ToolRun pack = RunTool("pack " + Quoted(folder.File("bad.json")) + " -o " + Quoted(folder.File("save.bytes")));
  EXPECT_EQ(pack.exitCode, 1);
  // The message has to give the path of the bad member, so that a hand-edited record can be
  // corrected.
  EXPECT_NE(pack.out.find("save.BgmType"), std::string::npos) << pack.out;
  // The listing would also show a half-written output or a temporary file.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"bad.json"}));
}

// Exit code 2 stands for a wrong command line and 0 for a request for help, while 1 is kept for
// files that cannot be used, as in the tests above.
struct UsageCase {
  const char* args;
  int exitCode;
};

class SaveToolUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(SaveToolUsage, ExitCodeAndUsageText) {
  const ToolRun r = RunTool(GetParam().args);
  EXPECT_EQ(r.exitCode, GetParam().exitCode);
  EXPECT_NE(r.out.find("usage:"), std::string::npos) << r.out;
}

// Besides the missing and unknown commands, the rows cover a dump with no file or with two, and a
// pack that lacks either its input or its output.
INSTANTIATE_TEST_SUITE_P(Table, SaveToolUsage,
                         ::testing::Values(UsageCase{"--help", 0}, UsageCase{"", 2}, UsageCase{"frobnicate", 2},
                                           UsageCase{"dump", 2}, UsageCase{"dump a b", 2},
                                           UsageCase{"pack only.json", 2}, UsageCase{"pack -o out.bytes", 2}));

}  // namespace
}  // namespace alpenglow

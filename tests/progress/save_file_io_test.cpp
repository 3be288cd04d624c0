/*
 * Exercises the low-level file helpers of the save code on a real folder: reading with a size
 * limit, replacing through a temporary file, a failed commit, copying a save under a second name,
 * moving a file aside and removing one. Each test builds its own TempFolder, prepares files in it,
 * calls the helper, then checks the result and what is left on disk. Comparing the folder's whole
 * list of names is what exposes a forgotten temporary file.
 */
#include "progress/save_file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "save_test_folder.h"

namespace alpenglow {
namespace {

using testing::AsBytes;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(SaveFileIo, ReadRefusesFilesAboveTheLimitBeforeReading) {
  TempFolder folder;
  WriteBytes(folder.File("f"), AsBytes("12345"));
  std::vector<uint8_t> out;
  std::string error;
  bool tooLarge = false;
  // The file holds five bytes, so a limit of 4 refuses it and a limit of 5 accepts it: the limit
  // is inclusive. The same flag is passed to both calls, so a successful read has to clear it.
  EXPECT_FALSE(ReadSaveFileBytes(folder.File("f"), 4, out, error, &tooLarge));
  EXPECT_TRUE(tooLarge);
  EXPECT_TRUE(out.empty());
  ASSERT_TRUE(ReadSaveFileBytes(folder.File("f"), 5, out, error, &tooLarge)) << error;
  EXPECT_FALSE(tooLarge);
  EXPECT_EQ(out, AsBytes("12345"));
  EXPECT_FALSE(ReadSaveFileBytes(folder.File("missing"), 5, out, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(SaveFileIo, ReplaceLeavesNoTempFile) {
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(ReplaceFileAtomically(folder.File("f"), AsBytes("one"), error)) << error;
  ASSERT_TRUE(ReplaceFileAtomically(folder.File("f"), AsBytes("two"), error)) << error;
  EXPECT_EQ(ReadBytes(folder.File("f")), AsBytes("two"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"f"}));
}

TEST(SaveFileIo, FailedCommitRemovesTheTempAndKeepsTheTarget) {
  TempFolder folder;
  // A plain file cannot take the place of a directory that has something in it, which makes the
  // commit fail without relying on permissions.
  std::filesystem::create_directory(folder.File("target"));
  WriteBytes(folder.File("target/inside"), AsBytes("keep"));
  std::string error;
  ASSERT_TRUE(WriteFlushedTempFile(folder.File("t.tmp"), AsBytes("new"), error)) << error;
  EXPECT_FALSE(CommitTempFile(folder.File("t.tmp"), folder.File("target"), error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(folder.File("t.tmp")));
  EXPECT_EQ(ReadBytes(folder.File("target/inside")), AsBytes("keep"));
}

TEST(SaveFileIo, SameFileCopyIsASeparateNameThatSurvivesReplacement) {
  TempFolder folder;
  std::string error;
  WriteBytes(folder.File("main"), AsBytes("old"));
  WriteBytes(folder.File("copy"), AsBytes("older"));
  // The final list of names has no copy.tmp, so a leftover of that name must neither block the
  // copy nor stay behind.
  WriteBytes(folder.File("copy.tmp"), AsBytes("leftover"));
  ASSERT_TRUE(ReplaceWithSameFile(folder.File("main"), folder.File("copy"), AsBytes("old"), error)) << error;
  // If both names refer to one file, writing into main in place would change copy as well.
  // Replacement has to put a new file under the name main.
  ASSERT_TRUE(ReplaceFileAtomically(folder.File("main"), AsBytes("new"), error)) << error;
  EXPECT_EQ(ReadBytes(folder.File("copy")), AsBytes("old"));
  EXPECT_EQ(ReadBytes(folder.File("main")), AsBytes("new"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"main", "copy"}));
}

// The format has to match the one MoveFileAside uses, or the names taken below would not collide
// and no suffix would be needed. The 15 characters and the terminator fit in the buffer.
std::string Stamp(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof(buf), "%Y%m%d-%H%M%S", &local);
  return buf;
}

TEST(SaveFileIo, MoveAsideNeverOverwritesAnExistingName) {
  TempFolder folder;
  const std::string path = folder.File("save.bytes");
  // Take the plain names of this second and the next two, so the move must pick a suffix.
  const std::time_t now = std::time(nullptr);
  std::set<std::string> taken;
  for (int s = 0; s < 3; ++s) {
    const std::string name = path + ".damaged-" + Stamp(now + s);
    WriteBytes(name, AsBytes("earlier " + std::to_string(s)));
    taken.insert(name);
  }
  WriteBytes(path, AsBytes("damaged"));
  std::string error;
  const std::string moved = MoveFileAside(path, error);
  ASSERT_FALSE(moved.empty()) << error;
  EXPECT_EQ(taken.count(moved), 0u) << moved;
  EXPECT_EQ(moved.rfind(path + ".damaged-", 0), 0u) << moved;
  EXPECT_EQ(ReadBytes(moved), AsBytes("damaged"));
  EXPECT_FALSE(std::filesystem::exists(path));
  int s = 0;
  // The set iterates in name order, and the fixed-width stamps of consecutive seconds sort by
  // time, so s counts up in step with the texts written above.
  for (const auto& name : taken) EXPECT_EQ(ReadBytes(name), AsBytes("earlier " + std::to_string(s++)));
}

TEST(SaveFileIo, RemoveIsFineWithNothingThere) {
  TempFolder folder;
  std::string error;
  EXPECT_TRUE(RemoveSaveFile(folder.File("none"), error));
  WriteBytes(folder.File("f"), AsBytes("x"));
  EXPECT_TRUE(RemoveSaveFile(folder.File("f"), error));
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace alpenglow

/*
 * Exercises file storage rooted in a fresh temporary folder, from plain reads and writes to
 * searches and refused paths. Names are given relative to that root, and the tests look at the
 * disk directly where a return value alone would not prove the result. Two further checks cover
 * the log file, which is opened in the storage folder, and the default data folder, for which only
 * the path is requested.
 */
#include "engine/storage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/engine_log.h"
#include "engine/log_file.h"
#include "log_capture.h"
#include "temp_folder.h"

namespace alpenglow::engine {
namespace {

class StorageTest : public ::testing::Test {
 protected:
  alpenglow::testing::TempFolder folder;
  // Built from folder.path(), so folder must be declared first.
  Storage storage{folder.path()};
};

TEST_F(StorageTest, WriteReadDelete) {
  ASSERT_TRUE(storage.ok());
  EXPECT_FALSE(storage.Exists("save.bytes"));
  ASSERT_TRUE(storage.WriteText("save.bytes", "hello"));
  EXPECT_TRUE(storage.Exists("save.bytes"));
  auto bytes = storage.Read("save.bytes");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hello");
  // A successful write must leave no temporary sibling behind.
  EXPECT_FALSE(std::filesystem::exists(folder.File("save.bytes.tmp")));
  EXPECT_TRUE(storage.Delete("save.bytes"));
  EXPECT_FALSE(storage.Exists("save.bytes"));
  EXPECT_FALSE(storage.Delete("save.bytes"));
  // A missing file gives no value at all, unlike an empty file, which gives a value holding zero
  // bytes.
  EXPECT_FALSE(storage.Read("save.bytes").has_value());
}

TEST_F(StorageTest, EmptyWriteTruncates) {
  storage.WriteText("a.txt", "long content");
  ASSERT_TRUE(storage.Write("a.txt", {}));
  EXPECT_TRUE(storage.Read("a.txt")->empty());
}

TEST_F(StorageTest, FoldersAreMadeOnTheWay) {
  ASSERT_TRUE(storage.WriteText("GameData/Bgm/Bgm01.acb", "bank"));
  EXPECT_TRUE(storage.CreateFolder("GameData/Other"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("GameData/Other")));
}

TEST_F(StorageTest, FindsAFileBelowAFolder) {
  storage.WriteText("GameData/Bgm/Deep/Bgm07.acb", "x");
  storage.WriteText("GameData/Other.acb", "y");
  // The result is relative to the storage root, not to the folder searched, so it can be passed
  // straight back to Read.
  EXPECT_EQ(storage.FindFile("GameData", "Bgm07.acb"), "GameData/Bgm/Deep/Bgm07.acb");
  EXPECT_EQ(storage.FindFile("", "Other.acb"), "GameData/Other.acb");
  EXPECT_FALSE(storage.FindFile("GameData", "None.acb").has_value());
  EXPECT_FALSE(storage.FindFile("Missing", "Bgm07.acb").has_value());
}

TEST_F(StorageTest, PathsMayNotLeaveTheFolder) {
  alpenglow::testing::LogCapture log;
  EXPECT_FALSE(storage.WriteText("../escape.txt", "x"));
  EXPECT_FALSE(storage.Exists("/etc/hostname"));
  // Starts inside the root, but its two upward steps outnumber the one folder entered, so it ends
  // above it.
  EXPECT_FALSE(storage.Read("a/../../b").has_value());
  EXPECT_FALSE(storage.FindFile("..", "x").has_value());
  // Looks beside the folder on disk, in case the write was reported as failed but happened all the
  // same.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() / "escape.txt"));
}

TEST_F(StorageTest, LogFileGoesToTheDataFolder) {
  ASSERT_TRUE(OpenLogFile(storage.folder()));
  Log::Warning("log file check");
  // Closing flushes the text to disk before it is read back, and lets go of the file before the
  // temporary folder is removed.
  Log::CloseFile();
  std::ifstream in(folder.File("alpenglow.log"));
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("log file check"), std::string::npos);
}

TEST(StorageDefault, UsesThePlatformFolder) {
  // Only the path is asked for: tests never write into a player's data folder.
  std::string path = Storage::DefaultDataFolder();
  if (path.empty()) GTEST_SKIP() << "no per-user folder on this machine";
  EXPECT_NE(path.find("Alpenglow"), std::string::npos);
}

}  // namespace
}  // namespace alpenglow::engine

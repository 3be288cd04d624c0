/*
 * Tests saving and loading against real files in a temporary folder: the round trip, the bytes on
 * disk, the backup, damaged files and writes that fail. The fixture holds the folder and a
 * SaveSystem on it, and the tests change files behind the store's back before they call it again.
 * Two parameterized suites run the same checks over a table of damages and a table of obstacles to
 * writing. Many tests save twice on purpose, because a backup appears only when a save finds an
 * earlier good one in place.
 */
#include "core/game_context.h"
#include "data/save_enums.h"
#include "progress/save_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "progress/save_cipher.h"
#include "progress/save_file_layout.h"
#include "progress/save_json.h"
#include "save_sample_record.h"
#include "save_test_folder.h"

namespace alpenglow {
namespace {

using testing::AsBytes;
using testing::FilledRecord;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using Status = SaveLoadResult::Status;

bool InAlphabet(uint8_t c) { return SaveSystem::PasswordChars.find(static_cast<char>(c)) != std::string_view::npos; }

class SaveSystemTest : public ::testing::Test {
 public:
  TempFolder folder;
  // Must stay declared after folder: members are built in declaration order, and this one needs
  // the folder's path.
  SaveSystem store{folder.path()};

  std::string Main() const { return store.SavePath(); }
  std::string Backup() const { return store.BackupPath(); }

  // A save file whose decrypted text is exactly `plain` (encrypted with the build's key).
  std::vector<uint8_t> FileWithPlainText(std::string_view plain) {
    std::string iv;
    std::string base64;
    std::string error;
    // EXPECT rather than ASSERT, because the fatal gtest macros return without a value and so
    // compile only in void functions.
    EXPECT_TRUE(store.EncryptAesBase64(plain, iv, base64, error)) << error;
    return PackSaveBlocks(iv, base64);
  }

  // Lists the files whose names start with the prefix and ".damaged-"; rfind with position 0 is a
  // starts-with test. For "save.bytes" it finds "save.bytes.damaged-20240101-000000" but not a
  // moved backup, whose name goes on with ".bak".
  std::vector<std::string> DamagedNames(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& n : folder.Names()) {
      if (n.rfind(prefix + ".damaged-", 0) == 0) out.push_back(n);
    }
    return out;
  }
};

TEST_F(SaveSystemTest, SavePathIsInTheDataFolder) {
  EXPECT_EQ(store.SavePath(), folder.path() + "/save.bytes");
  EXPECT_EQ(store.BackupPath(), folder.path() + "/save.bytes.bak");
}

TEST_F(SaveSystemTest, RoundTripIsEqualFieldByField) {
  const SaveData saved = FilledRecord();
  ASSERT_TRUE(store.Save(saved));
  SaveData loaded;
  // Version and BgmType start with values that differ from the stored ones (BgmType 9 against 4),
  // so a Load that left them alone would be noticed.
  loaded.Version = SaveData::VersionTypes::NonVersion;
  loaded.BgmType = 9;
  const SaveLoadResult r = store.Load(loaded);
  EXPECT_EQ(r.status, Status::Loaded);
  EXPECT_FALSE(r.NeedsNotice());
  EXPECT_TRUE(r.reason.empty());
  EXPECT_TRUE(loaded.SameStoredContent(saved)) << ::testing::PrintToString(loaded.StoredFieldDifferences(saved));
  EXPECT_EQ(loaded.Version, SaveData::VersionTypes::Challenge);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"save.bytes"}));  // no temp file left
}

TEST_F(SaveSystemTest, EveryFileStartsWithSixteenAndAVectorText) {
  // The vector text is drawn anew for each save, so one file would prove little about its
  // characters.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(store.Save(FilledRecord()));
    const auto bytes = ReadBytes(Main());
    // The fixed part is 4 length bytes, 16 vector characters and 4 more length bytes, 24 in all.
    // ASSERT stops the test before the indexing below could run past a shorter file.
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{16, 0, 0, 0}));
    for (size_t k = 4; k < 20; ++k) EXPECT_TRUE(InAlphabet(bytes[k])) << "byte " << k;
    // The second length is little-endian as well. The top byte is cast before its shift because a
    // uint8_t is promoted to int, where a value of 128 or more shifted by 24 would not fit.
    const uint32_t l2 = bytes[20] | bytes[21] << 8 | bytes[22] << 16 | static_cast<uint32_t>(bytes[23]) << 24;
    EXPECT_EQ(l2, bytes.size() - 24);
    const std::string base64(bytes.begin() + 24, bytes.end());
    EXPECT_EQ(base64.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
  }
}

TEST_F(SaveSystemTest, TwoSavesOfOneRecordHaveOneLengthAndDifferentBytes) {
  const SaveData s = FilledRecord();
  ASSERT_TRUE(store.Save(s));
  const auto first = ReadBytes(Main());
  ASSERT_TRUE(store.Save(s));
  const auto second = ReadBytes(Main());
  // The same text gives the same padded length, so only the content may differ.
  EXPECT_EQ(first.size(), second.size());
  EXPECT_NE(first, second);
  // Compares just the vector texts, at bytes 4 to 19, which must be new for each save even when
  // the record is unchanged.
  EXPECT_NE(std::vector<uint8_t>(first.begin() + 4, first.begin() + 20),
            std::vector<uint8_t>(second.begin() + 4, second.begin() + 20));
}

TEST_F(SaveSystemTest, VectorTextsUseTheWholeAlphabet) {
  std::set<char> seen;
  std::set<std::string> texts;
  // 400 texts of 16 characters are 6400 draws, about 103 for each of the 62 characters, so an even
  // draw practically cannot miss one.
  for (int i = 0; i < 400; ++i) {
    const std::string p = store.CreatePassword(SaveSystem::EncryptPasswordCount);
    ASSERT_EQ(p.size(), 16u);
    seen.insert(p.begin(), p.end());
    texts.insert(p);
  }
  EXPECT_EQ(seen.size(), 62u);
  EXPECT_EQ(texts.size(), 400u);
  EXPECT_EQ(store.CreatePassword(0), "");
}

TEST_F(SaveSystemTest, NoFileResetsTheCallersRecordInPlace) {
  // Starts filled, so that the reset can be told from a record that was never touched.
  SaveData s = FilledRecord();
  SaveData* const same = &s;
  const SaveLoadResult r = store.Load(s);
  EXPECT_EQ(r.status, Status::NoFile);
  EXPECT_FALSE(r.NeedsNotice());
  EXPECT_EQ(same, &s);
  // The last played mountain outlives the reset. It is cleared by hand further down because a
  // fresh record would differ in it.
  EXPECT_EQ(s.last_play_mountain_label, "A03");
  EXPECT_EQ(s.config_setting, SaveData::ConfigSetting{});
  s.last_play_mountain_label.clear();
  EXPECT_TRUE(s.SameStoredContent(SaveData{}));
  EXPECT_TRUE(folder.Names().empty()) << "Load creates no file";
}

TEST_F(SaveSystemTest, ZeroCharactersAroundTheTextAreRemoved) {
  // The length is given because the text starts with a zero character, where a plain C string
  // would end at once. It counts 2 zeros, 13 characters of JSON and 3 zeros, which makes 18.
  WriteBytes(Main(), FileWithPlainText(std::string("\0\0{\"BgmType\":7}\0\0\0", 18)));
  SaveData s;
  EXPECT_EQ(store.Load(s).status, Status::Loaded);
  EXPECT_EQ(s.BgmType, 7);
}

TEST_F(SaveSystemTest, LoadRepairsMissingClimbersAndLevels) {
  WriteBytes(Main(), FileWithPlainText(R"({"player_levels":{"m_keys":[1],"m_values":[{"Level":3,"Exp":9}]},
      "player_difficulty":{"m_keys":[],"m_values":[]},
      "difficulty_cleared":{"m_keys":[4],"m_values":[{"Cleared":["A02"]}]}})"));
  SaveData s;
  ASSERT_EQ(store.Load(s).status, Status::Loaded);
  // Key 1 in the text is Friend, whose stored level must survive the repair, while the absent
  // Player is added at {0, 0}.
  EXPECT_EQ(*s.player_levels.Find(SaveData::PlayerTypes::Friend), (SaveData::PlayerMP{3, 9}));
  EXPECT_EQ(*s.player_levels.Find(SaveData::PlayerTypes::Player), (SaveData::PlayerMP{0, 0}));
  EXPECT_EQ(s.player_difficulty.size(), 2u);
  // One level was stored, under key 4, so the repair has to add ten. They go behind the stored
  // entry, which is why begin() still finds that one.
  EXPECT_EQ(s.difficulty_cleared.size(), 11u);
  EXPECT_EQ(s.difficulty_cleared.begin()->first, ChallengeLevels::DisableGearAtDeal);  // stored entries first
  EXPECT_EQ(s.difficulty_cleared.Find(ChallengeLevels::DisableGearAtDeal)->Cleared, std::vector<std::string>{"A02"});
}

TEST_F(SaveSystemTest, EachSaveKeepsThePreviousGoodSaveAsBackup) {
  SaveData a = FilledRecord();
  SaveData b = FilledRecord();
  b.BgmType = 11;
  ASSERT_TRUE(store.Save(a));
  // The first save has nothing to keep, so no backup may appear yet.
  EXPECT_FALSE(std::filesystem::exists(Backup()));
  const auto aBytes = ReadBytes(Main());
  ASSERT_TRUE(store.Save(b));
  // Equal bytes prove that the backup is the earlier file itself. A record encrypted again would
  // have a new vector text and so other bytes.
  EXPECT_EQ(ReadBytes(Backup()), aBytes);
  SaveDecodeResult bak = SaveSystem::ReadFile(Backup());
  ASSERT_TRUE(bak) << bak.detail;
  EXPECT_TRUE(bak.data->SameStoredContent(a));
  SaveData loaded;
  store.Load(loaded);
  EXPECT_EQ(loaded.BgmType, 11);
}

TEST_F(SaveSystemTest, MissingSaveWithABackupLoadsTheBackup) {
  SaveData a = FilledRecord();
  ASSERT_TRUE(store.Save(a));
  // The second save turns the first into the backup; without it there would be nothing to restore
  // once the main file is removed.
  ASSERT_TRUE(store.Save(a));
  std::filesystem::remove(Main());
  SaveData s;
  const SaveLoadResult r = store.Load(s);
  EXPECT_EQ(r.status, Status::RestoredFromBackup);
  EXPECT_TRUE(r.NeedsNotice());
  EXPECT_NE(r.reason.find("missing"), std::string::npos) << r.reason;
  EXPECT_TRUE(s.SameStoredContent(a));
}

// Ways a file can be damaged, each applied to a good save file.
struct DamageCase {
  const char* name;
  SaveProblem problem;
  // Takes the bytes of a good file and returns the damaged ones. The fixture is passed along for
  // the cases that need a well-encrypted file around a bad text.
  std::function<std::vector<uint8_t>(std::vector<uint8_t>, SaveSystemTest&)> damage;
};

// Flips the bits of one byte. CBC decryption XORs the vector into the first block, so mask 0x01 on
// byte 4, the first vector character, turns the opening '{' (0x7B) into 'z' (0x7A). The padding
// stays valid, and so the case fails as JSON and not as a cipher error.
std::vector<uint8_t> Flip(std::vector<uint8_t> b, size_t at, uint8_t mask) {
  b[at] ^= mask;
  return b;
}

// A different Base64 character in the middle of the ciphertext: still valid Base64 and valid
// padding, but two blocks of the text decrypt to noise.
std::vector<uint8_t> ChangeCipherChar(std::vector<uint8_t> b) {
  // The ciphertext text starts at byte 24, so a file of 1024 bytes is changed at 24 + 500 = 524.
  // Choosing between 'A' and 'B' makes sure that the character really changes.
  const size_t at = 24 + (b.size() - 24) / 2;
  b[at] = b[at] == 'A' ? 'B' : 'A';
  return b;
}

// Flips the top bit of the last padding byte (through the block before it), so the padding
// is always invalid.
std::vector<uint8_t> BreakPadding(const std::vector<uint8_t>& b) {
  SaveFileBlocks blocks;
  std::string error;
  EXPECT_TRUE(UnpackSaveBlocks(b, blocks, error)) << error;
  std::vector<uint8_t> cipher;
  EXPECT_TRUE(Base64Decode(blocks.data, cipher, error)) << error;
  // In CBC the last plain byte is XORed with the last byte of the block before, which lies 17 from
  // the end: in 64 bytes of cipher that is byte 47. Padding values run from 1 to 16, so setting
  // the top bit gives 129 to 144, which no padding can be. The cipher must be at least two blocks
  // long.
  cipher[cipher.size() - 17] ^= 0x80;
  return PackSaveBlocks(blocks.iv, Base64Encode(cipher));
}

// Ignores the given file and encrypts a valid record under another key, so layout and Base64 pass
// and only the decryption can fail. Key and vector are fixed to give the same outcome on each run.
// With a random vector about one run in 256 would end in valid padding by chance and be reported
// as bad JSON instead.
std::vector<uint8_t> WrongKey(const std::vector<uint8_t>&) {
  std::vector<uint8_t> cipher;
  std::string error;
  const std::string iv = "0123456789abcdef";
  EncryptAesCbc(AsBytes(SaveDataToJsonText(SaveData{})), std::vector<uint8_t>(32, 'k'), AsBytes(iv), cipher, error);
  return PackSaveBlocks(iv, Base64Encode(cipher));
}

// Writes v as four little-endian bytes at the given offset: 0 is the vector length, 20 the data
// length. For example, -16 becomes F0 FF FF FF. A buffer that is too short is extended first, so
// the write stays in range.
std::vector<uint8_t> WithLength(std::vector<uint8_t> b, size_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  if (b.size() < at + 4) b.resize(at + 4);
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
  return b;
}

// Ordered by the stage that must notice the damage: layout, Base64, decryption, JSON text, then
// the record's members. A case therefore has to pass the stages before its own; byte 30, for
// instance, is the seventh Base64 character, behind both lengths. The names become test names, so
// they must be unique and made of letters, digits or underscores.
const std::vector<DamageCase> kDamages = {
    {"Empty", SaveProblem::BadLayout, [](auto, auto&) { return std::vector<uint8_t>{}; }},
    {"Truncated", SaveProblem::BadLayout, [](auto b, auto&) { return std::vector<uint8_t>(b.begin(), b.begin() + b.size() / 2); }},
    {"LastByteLost", SaveProblem::BadLayout, [](auto b, auto&) { b.pop_back(); return b; }},
    {"Garbage", SaveProblem::BadLayout, [](auto, auto&) { return AsBytes("this is not a save file at all"); }},
    {"NegativeVectorLength", SaveProblem::BadLayout, [](auto b, auto&) { return WithLength(b, 0, -16); }},
    {"HugeVectorLength", SaveProblem::BadLayout, [](auto b, auto&) { return WithLength(b, 0, 0x7fffffff); }},
    {"NegativeDataLength", SaveProblem::BadLayout, [](auto b, auto&) { return WithLength(b, 20, -1); }},
    {"HugeDataLength", SaveProblem::BadLayout, [](auto b, auto&) { return WithLength(b, 20, 0x40000000); }},
    {"TrailingBytes", SaveProblem::BadLayout, [](auto b, auto&) { b.push_back('A'); return b; }},
    {"NotBase64", SaveProblem::BadEncoding, [](auto b, auto&) { b[30] = '#'; return b; }},
    {"PaddingBroken", SaveProblem::BadCipher, [](auto b, auto&) { return BreakPadding(b); }},
    {"CipherCharChanged", SaveProblem::BadJson, [](auto b, auto&) { return ChangeCipherChar(b); }},
    {"VectorByteFlipped", SaveProblem::BadJson, [](auto b, auto&) { return Flip(b, 4, 0x01); }},
    {"WrongKey", SaveProblem::BadCipher, [](auto b, auto&) { return WrongKey(b); }},
    {"NotJson", SaveProblem::BadJson, [](auto, SaveSystemTest& t) { return t.FileWithPlainText("hello"); }},
    {"WrongMemberType", SaveProblem::BadRecord,
     [](auto, SaveSystemTest& t) { return t.FileWithPlainText(R"({"mountain_cleared":"A00"})"); }},
};

class SaveSystemDamaged : public SaveSystemTest, public ::testing::WithParamInterface<DamageCase> {
 public:
  // Two saves: the backup holds `older`, save.bytes a good file of `newer` that is then damaged.
  std::vector<uint8_t> PrepareDamagedSave(const SaveData& older, const SaveData& newer) {
    EXPECT_TRUE(store.Save(older));
    EXPECT_TRUE(store.Save(newer));
    // Some damage functions build a whole new file instead of changing this one, so the result is
    // returned for the tests to compare with what was moved aside.
    std::vector<uint8_t> damaged = GetParam().damage(ReadBytes(Main()), *this);
    WriteBytes(Main(), damaged);
    return damaged;
  }
};

TEST_P(SaveSystemDamaged, IsReportedMovedAsideAndTheBackupIsUsed) {
  SaveData older = FilledRecord();
  // Different values, 2 in the backup and 3 in the damaged file, show which of the two a loaded
  // record came from.
  older.BgmType = 2;
  SaveData newer = FilledRecord();
  newer.BgmType = 3;
  const auto damaged = PrepareDamagedSave(older, newer);

  // The read-only decoder changes nothing on disk.
  SaveDecodeResult peek = SaveSystem::ReadFile(Main());
  // This look must come before Load, which moves the file away.
  EXPECT_FALSE(peek);
  EXPECT_EQ(peek.problem, GetParam().problem) << peek.detail;
  EXPECT_EQ(ReadBytes(Main()), damaged);

  SaveData s;
  SaveLoadResult r;
  ASSERT_NO_THROW(r = store.Load(s));
  EXPECT_EQ(r.status, Status::RestoredFromBackup);
  EXPECT_EQ(r.problem, GetParam().problem) << r.detail;
  EXPECT_TRUE(r.NeedsNotice());
  EXPECT_NE(r.reason.find("backup"), std::string::npos) << r.reason;
  EXPECT_FALSE(r.detail.empty());
  EXPECT_TRUE(s.SameStoredContent(older));

  ASSERT_FALSE(r.movedAsidePath.empty());
  EXPECT_NE(r.reason.find(std::filesystem::path(r.movedAsidePath).filename().string()), std::string::npos);
  EXPECT_EQ(ReadBytes(r.movedAsidePath), damaged) << "moved, not changed";
  // Load uses the backup without copying it back, so there is no main file until the next Save.
  EXPECT_FALSE(std::filesystem::exists(Main()));
  EXPECT_EQ(DamagedNames("save.bytes").size(), 1u);

  // Playing on: the next save is good again and keeps the restored backup's content.
  ASSERT_TRUE(store.Save(s));
  SaveData again;
  EXPECT_EQ(store.Load(again).status, Status::Loaded);
  EXPECT_EQ(again.BgmType, 2);
}

TEST_P(SaveSystemDamaged, WithoutABackupGivesAResetRecord) {
  // Saved only once, so there is no backup to fall back on.
  ASSERT_TRUE(store.Save(FilledRecord()));
  const auto damaged = GetParam().damage(ReadBytes(Main()), *this);
  WriteBytes(Main(), damaged);
  SaveData s = FilledRecord();
  const SaveLoadResult r = store.Load(s);
  EXPECT_EQ(r.status, Status::Reset);
  EXPECT_EQ(r.problem, GetParam().problem);
  EXPECT_NE(r.reason.find("new game"), std::string::npos) << r.reason;
  // As with a missing file, the reset keeps the last played mountain, so it is cleared before the
  // comparison.
  s.last_play_mountain_label.clear();
  EXPECT_TRUE(s.SameStoredContent(SaveData{}));
  EXPECT_EQ(ReadBytes(r.movedAsidePath), damaged);
}

// There is no Load in between, so Save itself has to check the file it is about to replace. If it
// took the damaged one as the new backup, the last good record would be lost.
TEST_P(SaveSystemDamaged, SavingOverADamagedFileMovesItAside) {
  SaveData older = FilledRecord();
  const auto damaged = PrepareDamagedSave(older, FilledRecord());
  const auto backupBefore = ReadBytes(Backup());
  const SaveWriteResult w = store.Save(SaveData{});
  ASSERT_TRUE(w) << w.detail;
  EXPECT_EQ(ReadBytes(w.movedAsidePath), damaged);
  EXPECT_EQ(ReadBytes(Backup()), backupBefore) << "a damaged file never becomes the backup";
}

INSTANTIATE_TEST_SUITE_P(Table, SaveSystemDamaged, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return p.param.name; });

TEST_F(SaveSystemTest, DamagedSaveAndDamagedBackupAreBothKept) {
  ASSERT_TRUE(store.Save(FilledRecord()));
  ASSERT_TRUE(store.Save(FilledRecord()));
  WriteBytes(Main(), AsBytes("broken"));
  WriteBytes(Backup(), AsBytes("broken too"));
  SaveData s;
  const SaveLoadResult r = store.Load(s);
  EXPECT_EQ(r.status, Status::Reset);
  EXPECT_NE(r.reason.find("backup could not be read"), std::string::npos) << r.reason;
  EXPECT_EQ(ReadBytes(r.movedAsidePath), AsBytes("broken"));
  EXPECT_EQ(ReadBytes(r.backupMovedAsidePath), AsBytes("broken too"));
  // Only the two files moved aside remain, and this is why the second Load finds neither a save
  // nor a backup.
  EXPECT_EQ(folder.Names().size(), 2u);
  // The next start is a plain first start, not a repeated failure.
  EXPECT_EQ(store.Load(s).status, Status::NoFile);
}

// The four rounds can fall within one second, so a name made from the time alone could repeat.
// Each round writes its own text, from "broken 0" to "broken 3", which would reveal one file
// overwriting another.
TEST_F(SaveSystemTest, MovedAsideNamesNeverCollide) {
  std::set<std::string> moved;
  for (int i = 0; i < 4; ++i) {
    WriteBytes(Main(), AsBytes("broken " + std::to_string(i)));
    SaveData s;
    const SaveLoadResult r = store.Load(s);
    ASSERT_EQ(r.status, Status::Reset);
    EXPECT_EQ(ReadBytes(r.movedAsidePath), AsBytes("broken " + std::to_string(i)));
    moved.insert(r.movedAsidePath);
  }
  EXPECT_EQ(moved.size(), 4u);
  EXPECT_EQ(DamagedNames("save.bytes").size(), 4u);
}

TEST_F(SaveSystemTest, OversizedFileIsNotReadIntoMemory) {
  {
    // The inner block closes the stream, so that the empty file exists before it is resized.
    std::ofstream out(Main(), std::ios::binary);
  }
  // One byte over the limit is the smallest size that must be refused, and resizing makes such a
  // file without writing its content from here.
  std::filesystem::resize_file(Main(), kMaxSaveFileBytes + 1);
  SaveData s;
  const SaveLoadResult r = store.Load(s);
  EXPECT_EQ(r.status, Status::Reset);
  EXPECT_EQ(r.problem, SaveProblem::TooLarge);
  EXPECT_EQ(std::filesystem::file_size(r.movedAsidePath), kMaxSaveFileBytes + 1);
}

TEST_F(SaveSystemTest, AFolderNamedLikeTheSaveIsUnreadable) {
  std::filesystem::create_directory(Main());
  SaveData s;
  const SaveLoadResult r = store.Load(s);
  EXPECT_EQ(r.status, Status::Reset);
  EXPECT_EQ(r.problem, SaveProblem::Unreadable);
  // Moving aside has to work for a folder as well, and it must still be a folder afterwards.
  EXPECT_TRUE(std::filesystem::is_directory(r.movedAsidePath));
}

// Failed writes: report it and leave the files on disk as they were.
struct WriteFailureCase {
  const char* name;
  bool permissions;  // relies on file permissions, which do not bind the superuser
  std::function<void(SaveSystemTest&)> obstruct;
};

class SaveSystemWriteFails : public SaveSystemTest, public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(SaveSystemWriteFails, OldFilesStayAsTheyWere) {
  if (GetParam().permissions && geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  SaveData old = FilledRecord();
  ASSERT_TRUE(store.Save(old));
  // The second save creates the backup, so that both files exist and can be checked after the
  // failed write.
  ASSERT_TRUE(store.Save(old));
  const auto mainBefore = ReadBytes(Main());
  const auto backupBefore = ReadBytes(Backup());
  // Comes after both files were read, so the bytes compared below are those from before the
  // obstacle.
  GetParam().obstruct(*this);

  SaveData changed = FilledRecord();
  changed.BgmType = 15;
  const SaveWriteResult w = store.Save(changed);
  EXPECT_FALSE(w);
  EXPECT_NE(w.reason.find("could not be saved"), std::string::npos) << w.reason;
  EXPECT_FALSE(w.detail.empty());
  // Gives the folder its write permission back, without which nothing in it could be deleted
  // later. For the other case this changes nothing that matters.
  chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(ReadBytes(Main()), mainBefore);
  EXPECT_EQ(ReadBytes(Backup()), backupBefore);
}

// One obstacle blocks only the temporary file, by putting a folder under its name. The other takes
// away the right to create or rename anything in the data folder.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveSystemWriteFails,
    ::testing::Values(
        WriteFailureCase{"FolderInTheWayOfTheTempFile", false,
                         [](SaveSystemTest& fixture) { std::filesystem::create_directory(fixture.store.SavePath() + ".tmp"); }},
        WriteFailureCase{"FolderNotWritable", true,
                         [](SaveSystemTest& fixture) { chmod(fixture.folder.path().c_str(), 0555); }}),
    [](const auto& p) { return p.param.name; });

TEST_F(SaveSystemTest, FolderInPlaceOfTheSaveFailsAndKeepsTheFolder) {
  std::filesystem::create_directory(Main());
  // A file inside shows that the folder is moved as a whole and not emptied or recreated.
  WriteBytes(Main() + "/keep", AsBytes("x"));
  const SaveWriteResult w = store.Save(FilledRecord());
  // The folder cannot be read as a save, so it is moved aside rather than replaced.
  ASSERT_TRUE(w) << w.detail;
  EXPECT_EQ(ReadBytes(w.movedAsidePath + "/keep"), AsBytes("x"));
}

TEST(SaveSystemWrite, MissingDataFolderIsReported) {
  TempFolder folder;
  WriteBytes(folder.File("not-a-folder"), AsBytes("x"));
  // The data folder is a regular file here, so no path below it can be opened. The message names
  // the temporary file because that is the first one Save tries to write.
  SaveSystem store(folder.File("not-a-folder"));
  const SaveWriteResult w = store.Save(SaveData{});
  EXPECT_FALSE(w);
  EXPECT_NE(w.detail.find("save.bytes.tmp"), std::string::npos) << w.detail;
  SaveSystem gone(folder.File("no/such/folder"));
  EXPECT_FALSE(gone.Save(SaveData{}));
  SaveData s;
  // A folder that does not exist counts as a first start for Load, though Save reports it as a
  // failure.
  EXPECT_EQ(gone.Load(s).status, SaveLoadResult::Status::NoFile);
}

TEST_F(SaveSystemTest, ClearRemovesSaveAndBackupButNotMovedAsideFiles) {
  ASSERT_TRUE(store.Save(FilledRecord()));
  ASSERT_TRUE(store.Save(FilledRecord()));
  // A file moved aside may be a player's only copy of that record, so Clear has to leave it.
  WriteBytes(folder.File("save.bytes.damaged-20240101-000000"), AsBytes("old"));
  EXPECT_TRUE(store.Clear());
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"save.bytes.damaged-20240101-000000"}));
  SaveData s = FilledRecord();
  EXPECT_EQ(store.Load(s).status, Status::NoFile);
  EXPECT_TRUE(store.Clear()) << "clearing nothing is fine";
}

TEST(SaveSystemInstance, FirstInstanceStaysTheInstance) {
  TempFolder a;
  TempFolder b;
  // Held in an optional so that the test can end the context halfway and look at what is left.
  std::optional<GameContext> services(std::in_place);
  SaveSystem& inst = SaveSystem::Initialize(a.path());
  EXPECT_EQ(SaveSystem::Inst(), &inst);
  // A second Initialize returns the first instance and ignores its path, as the check of SavePath
  // below confirms.
  EXPECT_EQ(&SaveSystem::Initialize(b.path()), &inst);
  {
    // A store made directly must neither take the instance's place when built nor clear it when
    // destroyed.
    SaveSystem other(b.path());
    EXPECT_EQ(SaveSystem::Inst(), &inst);
  }
  EXPECT_EQ(inst.SavePath(), a.path() + "/save.bytes");
  // The instance belongs to its context and goes with it.
  services.reset();
  EXPECT_EQ(SaveSystem::Inst(), nullptr);
}

}  // namespace
}  // namespace alpenglow

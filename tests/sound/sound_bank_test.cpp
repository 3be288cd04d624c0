/*
 * Checks that a sound bank's bytes and its parsed index agree, and that bad banks are turned away
 * with a reason. A fixture's bank of two cues is the starting point for the reading tests: it is
 * parsed whole, damaged at chosen offsets, or saved to a temporary file. Parsing fills an index of
 * cues, and a cue found there by name then leads to its data. Failures come back as false plus an
 * error text, which several tests search for a telling phrase.
 */
#include "sound/bank/sound_bank.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "bank_fixture.h"

namespace alpenglow {
namespace {

using testing::FakeCue;
using testing::TwoCueBank;

// Stores the low bytes of v from offset at, lowest first: Set(b, 8, 2, 4) leaves 02 00 00 00 at
// offsets 8 to 11. It overwrites and never grows the vector, so the whole range must already
// exist.
void Set(std::vector<uint8_t>& b, size_t at, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

constexpr size_t kFirst = SoundBank::kHeaderSize;                  // the first cue's entry
// A name directly follows its entry's fixed part, so this offset holds only while the fixture's
// first cue has a name of 7 bytes.
constexpr size_t kSecond = kFirst + SoundBank::kEntrySize + 7;     // after "CardPop"

TEST(SoundBank, WrittenBanksReadBackCueForCue) {
  const std::vector<uint8_t> bytes = TwoCueBank();
  SoundBankIndex index;
  std::string error;
  ASSERT_TRUE(SoundBank::Parse(bytes, bytes.size(), index, error)) << error;
  ASSERT_EQ(index.cues.size(), 2u);
  const BankCue* woods = index.Find("Woods1");
  ASSERT_NE(woods, nullptr);
  EXPECT_EQ(woods->kind, CueKind::Stream);
  EXPECT_EQ(woods->samples, 441000u);
  // 44100 + 352800 = 396900, so the loop closes before the cue's 441000 samples run out.
  EXPECT_EQ(woods->loop_start, 44100u);
  EXPECT_EQ(woods->loop_length, 352800u);
  EXPECT_EQ(woods->size, 40u);
  EXPECT_TRUE(woods->loops());
  EXPECT_FALSE(index.Find("CardPop")->loops());
  EXPECT_EQ(index.Find("Missing"), nullptr);
  // The data sits where the table says.
  EXPECT_EQ(std::memcmp(bytes.data() + index.data_start + woods->offset, "OggS", 4), 0);
  // Only the header and table are needed to read the index.
  const uint64_t end = SoundBank::IndexEnd(bytes, bytes.size(), error);
  // Asserted because the next step cuts the span at this offset. Parse then gets the head alone
  // but still the full file size, so the absent data does not count as truncation.
  ASSERT_EQ(end, index.data_start);
  SoundBankIndex from_head;
  EXPECT_TRUE(SoundBank::Parse(std::span(bytes).first(end), bytes.size(), from_head, error)) << error;
}

TEST(SoundBank, DamagedBanksAreRefusedWithAReason) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* reason;
  };
  // Plain offsets such as 12 or 24 lie in the header, those from kFirst in the first entry. The
  // values near ~0ull aim at overflow: an offset of 2^64 - 5 plus a size of 5 comes round to 0,
  // which a bare sum would take for a place inside the data.
  const Case cases[] = {
      {"empty file", [](auto& b) { b.clear(); }, "too short"},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }, "wrong magic"},
      {"future version", [](auto& b) { Set(b, 8, 2, 4); }, "format 2"},
      {"no cues", [](auto& b) { Set(b, 12, 0, 4); }, "holds 0 cues"},
      {"truncated", [](auto& b) { b.pop_back(); }, "truncated"},
      {"extra bytes", [](auto& b) { b.push_back(0); }, "truncated"},
      {"table larger than the file", [](auto& b) { Set(b, 16, ~0ull >> 8, 8); }, "cue table's size"},
      {"data size wraps", [](auto& b) { Set(b, 24, ~0ull, 8); }, "truncated"},
      {"name too long", [](auto& b) { b[kFirst] = 200; }, "bad length"},
      {"name with a slash", [](auto& b) { b[kFirst + SoundBank::kEntrySize] = '/'; }, "letters, digits"},
      {"unknown kind", [](auto& b) { b[kFirst + 1] = 7; }, "unknown kind"},
      {"five channels", [](auto& b) { Set(b, kFirst + 2, 5, 2); }, "5 channels"},
      {"rate zero", [](auto& b) { Set(b, kFirst + 4, 0, 4); }, "sample rate"},
      {"no samples", [](auto& b) { Set(b, kFirst + 8, 0, 8); }, "sample count"},
      {"loop past the end", [](auto& b) { Set(b, kFirst + 24, 5000, 8); }, "loop lies outside"},
      {"data past the end", [](auto& b) { Set(b, kFirst + 32, 1000, 8); }, "data lies outside"},
      {"offset wraps", [](auto& b) { Set(b, kFirst + 32, ~0ull - 4, 8); }, "data lies outside"},
      {"reserved set", [](auto& b) { b[kFirst + 48] = 1; }, "reserved"},
      // Found by fuzzing: the first cue read fine, then the second was refused.
      {"second cue broken", [](auto& b) { b[kSecond + 1] = 7; }, "cue 2 (Woods1): unknown kind"},
  };
  for (const Case& c : cases) {
    // A fresh bank for each case, so that one damage cannot cause the refusal expected of another.
    std::vector<uint8_t> bytes = TwoCueBank();
    c.damage(bytes);
    SoundBankIndex index;
    std::string error;
    EXPECT_FALSE(SoundBank::Parse(bytes, bytes.size(), index, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    // This matters most for the broken second cue: the first, already read, must not stay behind
    // in the index.
    EXPECT_TRUE(index.cues.empty()) << c.what;
  }
}

TEST(SoundBank, TheWriterRefusesWhatTheReaderWould) {
  std::vector<uint8_t> out;
  std::string error;
  std::vector<SoundBank::Input> twice;
  twice.push_back(FakeCue("Rest", CueKind::Stream, 100));
  twice.push_back(FakeCue("Rest", CueKind::Stream, 100));
  EXPECT_FALSE(SoundBank::Write(twice, out, error));
  std::vector<SoundBank::Input> bad_loop;
  // With 100 samples, a loop from 50 that runs for 60 would end at 110.
  bad_loop.push_back(FakeCue("Rest", CueKind::Stream, 100, 50, 60));
  EXPECT_FALSE(SoundBank::Write(bad_loop, out, error));
  EXPECT_NE(error.find("loop"), std::string::npos) << error;
  EXPECT_FALSE(SoundBank::Write({}, out, error));
  // Holds after three refused writes into the same vector: a refusal leaves no partial bank
  // behind.
  EXPECT_TRUE(out.empty());
}

TEST(SoundBank, CueDataIsReadFromTheFileAndAChangedFileIsNoticed) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "alpenglow-sound-bank-test.bank";
  std::vector<uint8_t> bytes = TwoCueBank();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // ReadFile opens the path.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  SoundBankIndex index;
  std::string error;
  ASSERT_TRUE(SoundBank::ReadFile(path.string(), index, error)) << error;
  std::vector<uint8_t> data;
  ASSERT_TRUE(SoundBank::ReadCueData(path.string(), index, *index.Find("Woods1"), data, error)) << error;
  EXPECT_EQ(data.size(), 40u);
  EXPECT_EQ(std::memcmp(data.data(), "OggS", 4), 0);
  // The index still describes the full-length file, so reading a cue by its old offsets has to
  // notice the 3 missing bytes first.
  std::filesystem::resize_file(path, bytes.size() - 3);
  EXPECT_FALSE(SoundBank::ReadCueData(path.string(), index, *index.Find("Woods1"), data, error));
  EXPECT_NE(error.find("changed size"), std::string::npos) << error;
  EXPECT_FALSE(SoundBank::ReadFile(path.string(), index, error));
  std::filesystem::remove(path);
  EXPECT_FALSE(SoundBank::ReadFile(path.string(), index, error));
}

}  // namespace
}  // namespace alpenglow

// The banks this build rendered: they read back, the bank list describes them byte for byte,
// and every looping cue joins its end to its loop start without a click once decoded.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "sound/bank/bank_list.h"
#include "sound/bank/sound_bank.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

namespace fs = std::filesystem;

const fs::path kSound = TestSoundDir();
const fs::path kMusic = TestMusicTree();

std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Frames [at, at + count) of an Ogg file, decoded: one vector of samples per frame.
std::vector<std::vector<int>> Decode(const fs::path& ogg, int64_t at, int count) {
  std::vector<std::vector<int>> frames;
  OggVorbis_File vf;
  if (ov_fopen(ogg.c_str(), &vf) != 0) return frames;
  const int channels = ov_info(&vf, -1)->channels;
  if (ov_pcm_seek(&vf, at) == 0) {
    std::vector<char> buf(4096);
    int section = 0;
    while (static_cast<int>(frames.size()) < count) {
      const long n = ov_read(&vf, buf.data(), static_cast<int>(buf.size()), 0, 2, 1, &section);
      if (n <= 0) break;
      const auto* s = reinterpret_cast<const int16_t*>(buf.data());
      for (long i = 0; i + channels <= n / 2 && static_cast<int>(frames.size()) < count; i += channels) {
        frames.emplace_back(s + i, s + i + channels);
      }
    }
  }
  ov_clear(&vf);
  return frames;
}

// How much larger the step across the join is than the cue's own steps around it.
double JoinRatio(const std::vector<std::vector<int>>& before, const std::vector<std::vector<int>>& after) {
  std::vector<int> steps;
  auto collect = [&](const std::vector<std::vector<int>>& f) {
    for (size_t i = 1; i < f.size(); ++i) {
      int m = 0;
      for (size_t c = 0; c < f[i].size(); ++c) m = std::max(m, std::abs(f[i][c] - f[i - 1][c]));
      steps.push_back(m);
    }
  };
  collect(before);
  collect(after);
  std::sort(steps.begin(), steps.end());
  const double typical = std::max(8, steps[steps.size() - 8]);
  int jump = 0;
  for (size_t c = 0; c < before.back().size(); ++c) jump = std::max(jump, std::abs(after.front()[c] - before.back()[c]));
  return jump / typical;
}

class ShippedBanks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kSound / "effects.bank")) GTEST_SKIP() << "this build renders no sound";
  }
};

TEST_F(ShippedBanks, TheBankListDescribesTheMusicBanksExactly) {
  const std::vector<uint8_t> text = ReadAll(kSound / "music.list");
  BankList list;
  std::string error;
  ASSERT_TRUE(BankList::Parse(std::string(text.begin(), text.end()), list, error)) << error;
  ASSERT_EQ(list.banks.size(), 4u);
  int streams = 0;
  for (const BankListEntry& e : list.banks) {
    const std::vector<uint8_t> bytes = ReadAll(kMusic / e.name);
    EXPECT_EQ(bytes.size(), e.size) << e.name;
    EXPECT_EQ(BankList::Sha256Hex(bytes), e.sha256) << e.name;
    SoundBankIndex index;
    ASSERT_TRUE(SoundBank::Parse(bytes, bytes.size(), index, error)) << e.name << ": " << error;
    for (const BankCue& c : index.cues) {
      EXPECT_EQ(c.kind, CueKind::Stream) << c.name;
      EXPECT_EQ(c.sample_rate, 44100) << c.name;
      ++streams;
    }
  }
  EXPECT_EQ(streams, 37);
}

TEST_F(ShippedBanks, LoopsJoinWithoutAClick) {
  int checked = 0;
  for (const auto& dir : {kSound / "cues" / "music", kSound / "cues" / "effect"}) {
    for (const auto& e : fs::directory_iterator(dir)) {
      OggVorbis_File vf;
      ASSERT_EQ(ov_fopen(e.path().c_str(), &vf), 0) << e.path();
      int64_t start = -1, length = 0;
      vorbis_comment* vc = ov_comment(&vf, -1);
      for (int i = 0; i < vc->comments; ++i) {
        const std::string c = vc->user_comments[i];
        if (c.rfind("LOOPSTART=", 0) == 0) start = std::stoll(c.substr(10));
        if (c.rfind("LOOPLENGTH=", 0) == 0) length = std::stoll(c.substr(11));
      }
      const int64_t total = ov_pcm_total(&vf, -1);
      ov_clear(&vf);
      if (start < 0) continue;
      // A loop's end is the file's end, so a player that ignores the comments still loops.
      EXPECT_EQ(start + length, total) << e.path();
      const auto before = Decode(e.path(), start + length - 64, 64);
      const auto after = Decode(e.path(), start, 64);
      ASSERT_EQ(before.size(), 64u) << e.path();
      ASSERT_EQ(after.size(), 64u) << e.path();
      EXPECT_LT(JoinRatio(before, after), 4.0) << e.path();
      ++checked;
    }
  }
  EXPECT_GE(checked, 32 + 9);  // the looping music and every ambience
}

}  // namespace
}  // namespace alpenglow

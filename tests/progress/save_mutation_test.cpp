// Many random corruptions of a good save and of its JSON text: every one is either read or
// refused with a reason; none throws or crashes (run under the sanitizers to catch overreads).
#include <gtest/gtest.h>

#include <random>

#include "progress/save_json.h"
#include "progress/save_system.h"
#include "save_sample_record.h"
#include "save_test_folder.h"

namespace alpenglow {
namespace {

// Applies one to four random edits to a copy: overwrite, cut off the tail, delete or insert one
// element. It works on byte vectors and strings alike.
template <typename Bytes>
Bytes Mutate(Bytes b, std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<int> byte(0, 255);
  // The size is read again on each call because edits change it. For an empty container, size() -
  // 1 would wrap to a huge index, hence the guard.
  auto at = [&] { return std::uniform_int_distribution<size_t>(0, b.empty() ? 0 : b.size() - 1)(rng); };
  const int edits = std::uniform_int_distribution<int>(1, 4)(rng);
  // A cut can leave nothing, and the other edits need an element to work on, so the loop stops
  // there.
  for (int e = 0; e < edits && !b.empty(); ++e) {
    switch (kind(rng)) {
      case 0: b[at()] = static_cast<typename Bytes::value_type>(byte(rng)); break;
      case 1: b.resize(at()); break;
      case 2: b.erase(b.begin() + static_cast<std::ptrdiff_t>(at())); break;
      default: b.insert(b.begin() + static_cast<std::ptrdiff_t>(at()), static_cast<typename Bytes::value_type>(byte(rng)));
    }
  }
  return b;
}

TEST(SaveMutation, CorruptFilesAreReadOrRefusedNeverThrown) {
  testing::TempFolder folder;
  SaveSystem store(folder.path());
  std::vector<uint8_t> good;
  std::string error;
  ASSERT_TRUE(store.EncodeRecord(testing::FilledRecord(), good, error)) << error;
  // The fixed seed repeats the same corruptions on each run, so a failure can be reproduced.
  std::mt19937 rng(20240611);
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::vector<uint8_t> bad = Mutate(good, rng);
    SaveDecodeResult r;
    ASSERT_NO_THROW(r = SaveSystem::DecodeBytes(bad));
    if (!r) {
      ++refused;
      EXPECT_NE(r.problem, SaveProblem::None);
      EXPECT_FALSE(r.reason.empty());
      EXPECT_FALSE(r.detail.empty());
    }
  }
  // A few edits may do no harm, such as overwriting a byte with its own value, so up to 99 of the
  // 3000 may still be read.
  EXPECT_GT(refused, 2900);
}

TEST(SaveMutation, CorruptJsonTextsAreReadOrRefusedNeverThrown) {
  const std::string good = SaveDataToJsonText(testing::FilledRecord());
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    const std::string bad = Mutate(good, rng);
    SaveJsonReadResult r;
    ASSERT_NO_THROW(r = SaveDataFromJsonText(bad));
    // Exactly one of the two is set: a record without an error, or an error without a record.
    EXPECT_EQ(r.data.has_value(), r.error.empty()) << r.error;
  }
}

}  // namespace
}  // namespace alpenglow

// Runs every input in a fuzz target's committed corpus through the target once: one test per
// file, so a fault that fuzzing found and that was fixed stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(ALPENGLOW_FUZZ_CORPUS_DIR, ec)) {
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name + "_" + std::to_string(info.index);
}

class FuzzCorpus : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    int argc = 1;
    char name[] = "replay";
    char* args[] = {name, nullptr};
    char** argv = args;
    LLVMFuzzerInitialize(&argc, &argv);
  }
};

TEST(ALPENGLOW_FUZZ_TARGET, CorpusFolderHasInputs) { EXPECT_FALSE(CorpusFiles().empty()) << ALPENGLOW_FUZZ_CORPUS_DIR; }

TEST_P(FuzzCorpus, RunsCleanly) {
  const std::string path = std::string(ALPENGLOW_FUZZ_CORPUS_DIR) + "/" + GetParam();
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The targets stop the process on a fault; reaching the end is the pass.
  EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(ALPENGLOW_FUZZ_TARGET, FuzzCorpus, ::testing::ValuesIn(CorpusFiles()), TestName);

}  // namespace

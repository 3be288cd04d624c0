// Every script example of the README, run as printed from a fresh data folder: each must play
// to its last step without a wait giving up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_runner.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

// The fenced blocks whose first line is a script step ("scene ...").
std::vector<std::string> ScriptBlocks(const std::string& markdown) {
  std::vector<std::string> blocks;
  std::istringstream in(markdown);
  std::string line, block;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) {
      if (inside && block.rfind("scene ", 0) == 0) blocks.push_back(block);
      inside = !inside;
      block.clear();
      continue;
    }
    if (inside) block += line + "\n";
  }
  return blocks;
}

TEST(ReadmeScripts, EveryExamplePlaysToItsEnd) {
  const std::string readme = TestSourceDir() + "/README.md";
  std::ifstream file(readme);
  ASSERT_TRUE(file) << "cannot read " << readme;
  std::stringstream text;
  text << file.rdbuf();
  const std::vector<std::string> blocks = ScriptBlocks(text.str());
  ASSERT_GE(blocks.size(), 2u) << "the README's script examples are gone";
  // A window's first launch answers the music download, which a headless run only offers with a
  // music URL: such an example gets the build's own bank tree, as a window would.
  const bool have_music = std::filesystem::exists(TestMusicTree() + "/music_home.bank");
  for (size_t i = 0; i < blocks.size(); ++i) {
    SCOPED_TRACE("README script example " + std::to_string(i + 1) + ":\n" + blocks[i]);
    const bool window_launch = blocks[i].find("SoundLoad_Next") != std::string::npos;
    if (window_launch && !have_music) continue;  // a build without its music (the sanitizer build)
    testing::GameRunner g(testing::FreshFolder("readme_" + std::to_string(i)), blocks[i], [&](GameOptions& o) {
      if (window_launch) o.music_url = FileUrl(TestMusicTree());
    });
    ASSERT_TRUE(g.started()) << g.error();
    const GameScript& script = g.game().script();
    g.RunUntil([&] { return script.finished() || script.failed(); }, 400000);
    EXPECT_FALSE(script.failed()) << script.failure() << "\n" << g.game().scene_trace();
    EXPECT_TRUE(script.finished()) << g.game().scene_trace();
  }
}

}  // namespace
}  // namespace alpenglow

/*
 * Checks how cue names are gathered from C++ source text and from the master tables, and how those
 * requests are compared with the cues that exist. Each request carries the cue and the place that
 * asks for it, so a missing cue can be traced back to its callers.
 */
#include "sound/bank/cue_check.h"

#include <gtest/gtest.h>

#include "data/master_files.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

std::vector<std::string> Names(const std::vector<CueRequest>& r) {
  std::vector<std::string> out;
  for (const CueRequest& c : r) out.push_back(c.cue);
  return out;
}

TEST(CueCheck, FindsTheLiteralsOfSoundCallsAndOfCueRules) {
  const std::string code = R"(
void A() {
  SoundManager::Inst().PlaySe("CardPop");
  v.sound->PlayBgm(Ctx().IsFriend() ? "EncounterF" : "Encounter", 0.0f, true, 0);
  view.PlaySound("MountainBreak");
  PlayEnv(
      "EnvWind", 1.0f);
  // PlaySe("Commented");
  /* PlayBgm("AlsoCommented"); */
  PlaySe(cue);                      // a variable: the tables or a rule name it
  Log::Debug("PlaySe is called");   // no call
}
std::string CampBgm(int iHeight) { return iHeight < 450 ? "Rest" : "RestHigh"; }
bool Util::IsEnableEncounterBgm(const std::string& iLabel) { return iLabel != "A10"; }
)";
  const std::vector<CueRequest> found = CuesInSource(code, "x.cpp");
  // Results keep source order. Both branches of a conditional count, and CampBgm's returned names
  // count without a play call, but the "A10" compared in IsEnableEncounterBgm does not.
  EXPECT_EQ(Names(found), (std::vector<std::string>{"CardPop", "EncounterF", "Encounter", "MountainBreak", "EnvWind",
                                                     "Rest", "RestHigh"}));
  EXPECT_EQ(found[0].where, "x.cpp:3");
  // The place is the line of the literal, 7, not that of the PlayEnv call, 6.
  EXPECT_EQ(found[4].where, "x.cpp:7");
}

TEST(CueCheck, MissingCuesAreListedWithEveryPlaceThatAsks) {
  const std::vector<CueRequest> asked = {{"Rest", "a.cpp:1"}, {"Nope", "a.cpp:2"}, {"Nope", "BgmSet.csv:4 (A)"}};
  const auto missing = MissingCues(asked, {"Rest"});
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing.at("Nope"), (std::vector<std::string>{"a.cpp:2", "BgmSet.csv:4 (A)"}));
}

TEST(CueCheck, TheShippedTablesAskForTheirMusicAndAmbience) {
  const MasterBuildResult master = ImportMasterDir(TestSourceDir() + "/assets/master");
  ASSERT_TRUE(master.ok());
  const std::vector<CueRequest> asked = CuesInTables(master);
  const std::vector<std::string> names = Names(asked);
  // Only presence is checked, so further cues in the tables do not break this.
  for (const char* cue : {"Woods1", "Stella3", "EnvForest", "EnvNight", "TitleEnv", "MyRoom2", "EnvRoom"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), cue), names.end()) << cue;
  }
  EXPECT_EQ(asked.front().where, "BgmSet.csv:2 (Env)");
}

}  // namespace
}  // namespace alpenglow

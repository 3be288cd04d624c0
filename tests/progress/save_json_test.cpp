/*
 * Checks the JSON form of SaveData in both directions. The write tests compare SaveDataToJsonText
 * with literal text and with the JSON library's own output, the round trip sends a filled record
 * through both functions, and the read tests feed hand-written text to SaveDataFromJsonText.
 * Reading has three outcomes: a record, a record with notes about ignored parts, or an error with
 * no record. Absent members fall back to the values of a fresh SaveData, while a value of the
 * wrong type fails the whole read.
 */
#include "data/save_enums.h"
#include "progress/save_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sample_cards.h"
#include "save_sample_record.h"

namespace alpenglow {
namespace {

using Json = nlohmann::ordered_json;
using testing::FilledRecord;

// Serves as the expected order of the written members and as the parameter list of the
// missing-member suite. A stored field that is added, renamed or moved must be changed here too,
// and each name must equal the one StoredFieldDifferences reports.
const std::vector<std::string> kMemberOrder = {
    "LanguageSelected", "last_play_mountain_label", "mountain_cleared", "group_opened",
    "mountain_score", "mountain_try_count", "mountain_use_cards", "mountain_attack_cards",
    "enabled_cards", "used_cards", "enabled_gears", "used_gears",
    "found_enemy_attacks", "read_talks", "played_bgm", "player_levels",
    "player_difficulty", "difficulty_cleared", "BgmType", "game_flags",
    "PlayerType", "config_setting"};

// The ordered JSON type keeps members as they stand in the text; the library's default type would
// sort them by name and hide a wrong order. Parsing throws on malformed text, so a broken writer
// fails the calling test.
Json Written(const SaveData& s) { return Json::parse(SaveDataToJsonText(s)); }

// A failed read is recorded as a test failure, and a fresh record is returned so that the caller
// does not dereference an empty result.
SaveData ReadOk(const std::string& text) {
  SaveJsonReadResult r = SaveDataFromJsonText(text);
  EXPECT_TRUE(r) << r.error;
  return r ? *r.data : SaveData{};
}

TEST(SaveJsonWrite, MembersInFieldOrderWithoutVersion) {
  const Json j = Written(FilledRecord());
  std::vector<std::string> names;
  for (const auto& [name, value] : j.items()) names.push_back(name);
  EXPECT_EQ(names, kMemberOrder);
  const std::string compact = SaveDataToJsonText(SaveData{});
  EXPECT_EQ(compact.find_first_of(" \n"), std::string::npos) << "stored form is compact";
}

// The text is composed by hand for speed; it must be exactly what the JSON library would write.
TEST(SaveJsonWrite, TextMatchesTheJsonLibrarysOwnOutput) {
  SaveData s = FilledRecord();
  // The explicit length of 12 keeps the embedded zero byte and what follows it; built from the
  // literal alone, the string would end after "nul ".
  s.read_talks = {"quote \" back \\ tab \t line \n", "\xe6\x97\xa5\xe6\x9c\xac", std::string("nul \0 bell \x07", 12), ""};
  // The smallest int is written as a subtraction because 2147483648 does not fit in an int before
  // the minus sign is applied.
  s.mountain_score.push_back({"neg", -2147483647 - 1});
  // An indent of -1 gives the compact form, while 0 still breaks lines but adds no leading spaces,
  // so the two need separate checks.
  for (int indent : {-1, 0, 2, 4}) {
    EXPECT_EQ(SaveDataToJsonText(s, indent), Json::parse(SaveDataToJsonText(s)).dump(indent)) << "indent " << indent;
  }
  // A fresh record brings in empty lists, which the library prints as [] with no line break inside
  // even when indenting.
  const SaveData fresh;
  EXPECT_EQ(SaveDataToJsonText(fresh, 2), Json::parse(SaveDataToJsonText(fresh)).dump(2));
}

TEST(SaveJsonWrite, InvalidUtf8IsReplacedSoTheTextStaysReadable) {
  SaveData s;
  s.SetLastPlayMountain("A0\xff\xfe");
  SaveJsonReadResult back = SaveDataFromJsonText(SaveDataToJsonText(s));
  ASSERT_TRUE(back) << back.error;
  // Each of the two bad bytes turns into its own U+FFFD, which is ef bf bd in UTF-8.
  EXPECT_EQ(back.data->last_play_mountain_label, "A0\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(SaveJsonWrite, VolumeIsWrittenInItsShortestForm) {
  struct Case {
    float volume;
    const char* text;
  };
  // As a double, 0.8f is about 0.800000012, so the number has to be shortened as a float to come
  // out as 0.8.
  for (const Case& c : {Case{0.8f, "0.8"}, Case{0.35f, "0.35"}, Case{1.0f, "1"}, Case{0.0f, "0"}, Case{1e-5f, "1e-05"}}) {
    SaveData s;
    s.config_setting.MasterVolume = c.volume;
    const Json j = Written(s);
    EXPECT_EQ(j["config_setting"]["MasterVolume"].dump(), Json::parse(c.text).dump()) << c.text;
    const std::string text = SaveDataToJsonText(s);
    // The raw text is searched because parsing would hide how the number was spelled. The trailing
    // comma stops 0.8 from matching the start of a longer number such as 0.80000001.
    EXPECT_NE(text.find(std::string("\"MasterVolume\":") + c.text + ","), std::string::npos) << text;
    SaveJsonReadResult back = SaveDataFromJsonText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.data->config_setting.MasterVolume, c.volume);
  }
}

TEST(SaveJsonWrite, EncodingsOfTheFieldTypes) {
  // Maps are stored as two parallel arrays in which m_keys[i] belongs to m_values[i], and enum
  // values are stored as numbers. These literals fix the format of existing saves, so a change
  // that breaks them also changes what old files mean.
  const Json fresh = Written(SaveData{});
  EXPECT_EQ(fresh["player_levels"].dump(),
            R"({"m_keys":[0,1],"m_values":[{"Level":0,"Exp":0},{"Level":0,"Exp":0}]})");
  EXPECT_EQ(fresh["player_difficulty"]["m_values"][1].dump(), R"({"Current":0,"Max":0})");
  EXPECT_EQ(fresh["difficulty_cleared"]["m_keys"].size(), 11u);
  EXPECT_EQ(fresh["difficulty_cleared"]["m_values"][10].dump(), R"({"Cleared":[]})");
  EXPECT_EQ(fresh["config_setting"].dump(),
            R"({"Language":0,"IsFullScreen":true,"ResolutionIndex":5,"QualityIndex":2,"MasterVolume":0.8,)"
            R"("FastMode":false,"ReducedMotion":false})");

  const Json filled = Written(FilledRecord());
  EXPECT_EQ(filled["mountain_use_cards"]["m_keys"][0].dump(), R"({"Mountain":"A00","CardType":2})");
  EXPECT_EQ(filled["mountain_use_cards"]["m_values"].dump(), "[7,3]");
  EXPECT_EQ(filled["mountain_score"][0].dump(), R"({"Label":"A00","Score":1200})");
  // A01 stands before A00, so the entries come out in the map's own order and not sorted by key.
  EXPECT_EQ(filled["mountain_try_count"].dump(), R"({"m_keys":["A01","A00"],"m_values":[2,1]})");
  EXPECT_EQ(filled["game_flags"].dump(), "[1,6]");
  EXPECT_EQ(filled["PlayerType"], 1);
  EXPECT_EQ(filled["config_setting"]["MasterVolume"].dump(), "0.35");
}

TEST(SaveJsonRoundTrip, EveryFieldComesBackWithMapOrder) {
  SaveData s = FilledRecord();
  // The version is not part of the text, so this value must get lost: the record read back has
  // Challenge, and SameStoredContent still has to call the two equal.
  s.Version = SaveData::VersionTypes::NonVersion;
  s.mountain_use_cards.Set({"B01", sample_card::Kill}, 1);
  s.mountain_use_cards.Set({"A00", sample_card::Kill}, 4);  // after B01: order is not sorted
  s.enabled_cards.push_back(static_cast<Card::Type>(500));  // a member of a later build survives
  const SaveData back = ReadOk(SaveDataToJsonText(s));
  EXPECT_TRUE(back.SameStoredContent(s)) << ::testing::PrintToString(back.StoredFieldDifferences(s));
  EXPECT_EQ(back.Version, SaveData::VersionTypes::Challenge);
  EXPECT_EQ(SaveDataToJsonText(back), SaveDataToJsonText(s));
}

TEST(SaveJsonRead, EmptyObjectIsAResetRecord) {
  EXPECT_TRUE(ReadOk("{}").SameStoredContent(SaveData{}));
  EXPECT_TRUE(ReadOk(" \n{ }\t").SameStoredContent(SaveData{}));
}

// Each member left out on its own: that field takes its reset value, every other field is read.
class SaveJsonMissingMember : public ::testing::TestWithParam<std::string> {};

// Against the filled record the erased member must be the sole difference, which proves that the
// others were read. This works because FilledRecord differs from a fresh record in every member
// listed; a new field left at its reset value there would fail here.
TEST_P(SaveJsonMissingMember, KeepsTheResetValue) {
  const SaveData filled = FilledRecord();
  Json j = Written(filled);
  ASSERT_EQ(j.erase(GetParam()), 1u);
  const SaveData back = ReadOk(j.dump());
  const std::vector<std::string> againstFilled = back.StoredFieldDifferences(filled);
  EXPECT_EQ(againstFilled, std::vector<std::string>{GetParam()});
  const std::vector<std::string> againstReset = back.StoredFieldDifferences(SaveData{});
  // The other members are expected to differ from a fresh record, so the check looks just for the
  // erased one.
  EXPECT_EQ(std::count(againstReset.begin(), againstReset.end(), GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMember, SaveJsonMissingMember, ::testing::ValuesIn(kMemberOrder),
                         [](const auto& p) { return p.param; });

TEST(SaveJsonRead, MissingDifficultyClearedGivesElevenEmptyLists) {
  Json j = Written(FilledRecord());
  j.erase("difficulty_cleared");
  const SaveData back = ReadOk(j.dump());
  ASSERT_EQ(back.difficulty_cleared.size(), 11u);
  for (const auto& [level, c] : back.difficulty_cleared) EXPECT_TRUE(c.Cleared.empty());
}

TEST(SaveJsonRead, RepeatedKeyKeepsTheLastValueAtTheFirstPosition) {
  // A00 appears with 1 and then 3. The second value overwrites the first but the entry stays in
  // front of A01, giving A00=3, A01=2; the comparison would fail if the order changed.
  const SaveData back =
      ReadOk(R"({"mountain_try_count":{"m_keys":["A00","A01","A00"],"m_values":[1,2,3]},
                 "mountain_use_cards":{"m_keys":[{"Mountain":"A00","CardType":2},{"Mountain":"A00","CardType":2}],
                                       "m_values":[5,6]}})");
  EXPECT_EQ(back.mountain_try_count, (SaveData::MountainTryCountDictionary{{"A00", 3}, {"A01", 2}}));
  EXPECT_EQ(back.mountain_use_cards, (SaveData::MountainUseCardDictionary{{{"A00", sample_card::Walk}, 6}}));
}

struct IgnoredMapCase {
  const char* name;
  const char* member;  // the player_levels member's text
};

// A map whose two arrays are absent or differ in length does not fail the read. The field keeps
// its reset entries and one note names it, unlike an array of the wrong type, which is an error in
// the table further down.
class SaveJsonIgnoredMap : public ::testing::TestWithParam<IgnoredMapCase> {};

TEST_P(SaveJsonIgnoredMap, KeepsTheResetEntriesAndSaysSo) {
  SaveJsonReadResult r = SaveDataFromJsonText(std::string(R"({"player_levels":)") + GetParam().member + "}");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.data->player_levels, SaveData{}.player_levels);
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("player_levels"), std::string::npos) << r.notes[0];
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveJsonIgnoredMap,
    ::testing::Values(IgnoredMapCase{"LengthsDiffer", R"({"m_keys":[0,1],"m_values":[{"Level":3,"Exp":1}]})"},
                      IgnoredMapCase{"NoValues", R"({"m_keys":[0]})"},
                      IgnoredMapCase{"NoKeys", R"({"m_values":[{"Level":3}]})"},
                      IgnoredMapCase{"NeitherArray", R"({})"}),
    [](const auto& p) { return p.param.name; });

// Fields missing inside a nested record take their defaults, but a map that is present replaces
// the reset entries instead of merging with them: just Friend is left, with Level 0 and Exp 40.
// The single note is for Future; the unknown Brightness inside config_setting produces none.
TEST(SaveJsonRead, PartialNestedRecordsAndUnknownMembers) {
  SaveJsonReadResult r = SaveDataFromJsonText(
      R"({"config_setting":{"Language":1,"Brightness":3},"Future":{"x":1},
          "player_levels":{"m_keys":[1],"m_values":[{"Exp":40}]},
          "mountain_score":[{"Label":"A05"}]})");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.data->config_setting, (SaveData::ConfigSetting{Lang::Type::En, true, 5, 2, 0.8f}));
  EXPECT_EQ(r.data->player_levels, (SaveData::PlayerLevelDictionary{{SaveData::PlayerTypes::Friend, {0, 40}}}));
  EXPECT_EQ(r.data->mountain_score, (std::vector<SaveData::MountainScore>{{"A05", 0}}));
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("Future"), std::string::npos);
}

// A number written with a fraction point or exponent is accepted for an integer field as long as
// its value is whole: 5.0 reads as 5, while 2.5 is refused in the table below. A null stands for
// an empty string or list.
TEST(SaveJsonRead, LenientNumbersAndNulls) {
  const SaveData back = ReadOk(R"({"BgmType":5.0,"PlayerType":1e0,"last_play_mountain_label":null,
                                  "read_talks":["a",null],"mountain_cleared":null,
                                  "config_setting":{"MasterVolume":1}})");
  EXPECT_EQ(back.BgmType, 5);
  EXPECT_EQ(back.PlayerType, SaveData::PlayerTypes::Friend);
  EXPECT_EQ(back.last_play_mountain_label, "");
  EXPECT_EQ(back.read_talks, (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(back.mountain_cleared.empty());
  EXPECT_FLOAT_EQ(back.config_setting.MasterVolume, 1.0f);
}

struct BadTextCase {
  const char* name;
  const char* text;
  const char* errorPart;  // must appear in the error
  // True when the text as a whole is unusable, which includes valid JSON whose top level is not an
  // object. False means that the object was parsed but a value in it did not fit its field.
  bool notJson;
};

class SaveJsonBadText : public ::testing::TestWithParam<BadTextCase> {};

TEST_P(SaveJsonBadText, FailsWithAClearErrorAndNoRecord) {
  SaveJsonReadResult r;
  EXPECT_NO_THROW(r = SaveDataFromJsonText(GetParam().text));
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find(GetParam().errorPart), std::string::npos) << r.error;
  EXPECT_EQ(r.notJson, GetParam().notJson);
}

// Errors about a value carry the path to it, with the index for list and map entries. TooBig is 2
// to the power of 32, which would silently become 0 if cut to 32 bits, and TooSmall is one below
// the smallest int. VolumeHuge fits in a double but not in a float.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveJsonBadText,
    ::testing::Values(
        BadTextCase{"Empty", "", "not valid JSON", true},
        BadTextCase{"Truncated", R"({"BgmType":1,"mountain_cle)", "not valid JSON", true},
        BadTextCase{"Garbage", "\x01\x02zz", "not valid JSON", true},
        BadTextCase{"InvalidUtf8", "{\"read_talks\":[\"\xff\xfe\"]}", "not valid JSON", true},
        BadTextCase{"Array", "[1,2]", "not a JSON object", true},
        BadTextCase{"BoolAsString", R"({"LanguageSelected":"yes"})", "save.LanguageSelected: expected true or false",
                    false},
        BadTextCase{"IntAsString", R"({"BgmType":"3"})", "save.BgmType: expected a number", false},
        BadTextCase{"Fraction", R"({"BgmType":2.5})", "save.BgmType: expected a whole number", false},
        BadTextCase{"TooBig", R"({"BgmType":4294967296})", "save.BgmType: number out of range", false},
        BadTextCase{"TooSmall", R"({"BgmType":-2147483649})", "save.BgmType: number out of range", false},
        BadTextCase{"ListAsObject", R"({"mountain_cleared":{"a":1}})", "save.mountain_cleared: expected an array",
                    false},
        BadTextCase{"ListElement", R"({"enabled_cards":[1,"Walk"]})", "save.enabled_cards[1]: expected a number",
                    false},
        BadTextCase{"RecordAsNumber", R"({"mountain_score":[5]})", "save.mountain_score[0]: expected an object",
                    false},
        BadTextCase{"RecordField", R"({"mountain_score":[{"Label":7}]})", "save.mountain_score[0].Label", false},
        BadTextCase{"MapAsArray", R"({"player_levels":[0,1]})", "save.player_levels: expected an object", false},
        BadTextCase{"MapKeysNotArray", R"({"player_levels":{"m_keys":3,"m_values":[]}})",
                    "save.player_levels.m_keys: expected an array", false},
        BadTextCase{"MapKeyType", R"({"mountain_try_count":{"m_keys":[1],"m_values":[1]}})",
                    "save.mountain_try_count.m_keys[0]: expected a string", false},
        BadTextCase{"MapValueType", R"({"player_difficulty":{"m_keys":[0],"m_values":[{"Max":"x"}]}})",
                    "save.player_difficulty.m_values[0].Max", false},
        BadTextCase{"CardKeyType", R"({"mountain_use_cards":{"m_keys":["A00"],"m_values":[1]}})",
                    "save.mountain_use_cards.m_keys[0]: expected an object", false},
        BadTextCase{"ConfigAsList", R"({"config_setting":[]})", "save.config_setting: expected an object", false},
        BadTextCase{"VolumeAsBool", R"({"config_setting":{"MasterVolume":true}})",
                    "save.config_setting.MasterVolume: expected a number", false},
        BadTextCase{"VolumeHuge", R"({"config_setting":{"MasterVolume":1e300}})", "out of range", false}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace alpenglow

/*
 * Turns tables into the bytes of a data asset and loads them back, once intact and then in several
 * broken forms. The intact round trip is compared with a direct import of the same folder, so no
 * game content is spelled out here. A refused asset has to come back with null data and an error
 * that tells why, whether its bytes are damaged or its tables do not build.
 */
#include "data/data_asset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/master_files.h"
#include "master_fixture.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

std::vector<RawTable> GameTables() {
  DataErrors errors;
  auto tables = ReadTablesFromDir(TestSourceDir() + "/assets/master", errors);
  EXPECT_TRUE(errors.empty());
  return tables;
}

TEST(DataAsset, RoundTripKeepsEveryRecord) {
  const std::string bytes = EncodeDataAsset(GameTables());
  MasterBuildResult loaded = LoadDataAssetBytes(bytes, "asset");
  ASSERT_TRUE(loaded.ok()) << loaded.errors[0].ToString();
  MasterBuildResult direct = ImportMasterDir(TestSourceDir() + "/assets/master");
  ASSERT_EQ(loaded.data->Text.size(), direct.data->Text.size());
  for (size_t i = 0; i < direct.data->Text.size(); ++i) {
    EXPECT_EQ(loaded.data->Text[i].Label, direct.data->Text[i].Label);
    EXPECT_EQ(loaded.data->Text[i].Text, direct.data->Text[i].Text);
    EXPECT_EQ(loaded.data->Text[i].Text_en, direct.data->Text[i].Text_en);
  }
  ASSERT_EQ(loaded.data->Color.size(), direct.data->Color.size());
  EXPECT_EQ(loaded.data->Color[3].ColorString(), direct.data->Color[3].ColorString());
}

TEST(DataAsset, DamagedAssetsAreRefusedWithAReason) {
  const std::string good = EncodeDataAsset(GameTables());
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  std::string flipped = good;
  // One bit changes and the length stays the same, so the size cannot give it away and the
  // checksum has to.
  flipped[good.size() / 2] ^= 0x20;
  std::string version = good;
  // The stored checksum is left as it was, yet the one error must name the version 9 written here.
  version[8] = 9;
  const Case cases[] = {
      {"empty", "", "wrong header"},
      {"not an asset", "Type,R,G,B,A\n", "wrong header"},
      {"flipped byte", flipped, "checksum mismatch"},
      {"truncated", good.substr(0, good.size() - 10), "truncated"},
      {"extra bytes", good + "x", "truncated or has extra bytes"},
      {"other version", version, "format version 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MasterBuildResult r = LoadDataAssetBytes(c.bytes, "master.bin");
    EXPECT_FALSE(r.data);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_THAT(r.errors[0].ToString(), ::testing::HasSubstr(c.reason));
  }
}

TEST(DataAsset, AnAssetWithBadTablesIsRefused) {
  testing::MasterFixture f;
  // The bytes are encoded properly; the refusal comes from the cell "x", which is no int.
  f.Rows("Card", "Type,Attack\nWalk,x\n");
  MasterBuildResult r = LoadDataAssetBytes(EncodeDataAsset(f.Tables()), "master.bin");
  EXPECT_FALSE(r.data);
  EXPECT_FALSE(r.errors.empty());
}

}  // namespace
}  // namespace alpenglow

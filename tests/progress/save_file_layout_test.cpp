/*
 * Pins down the byte layout of a save: a signed 32-bit little-endian length followed by that many
 * bytes, first for the vector and then for the data. One test packs and unpacks a good pair; the
 * table feeds hand-built bytes to UnpackSaveBlocks and expects a refusal that names the cause. The
 * expected bytes come from Int32 and Concat rather than from the packer, so a mistake shared by
 * packing and unpacking still shows.
 */
#include "progress/save_file_layout.h"

#include <gtest/gtest.h>

#include "save_test_folder.h"

namespace alpenglow {
namespace {

// Shifting the unsigned value gives the same bytes on any host, negative numbers included: -4
// becomes fc ff ff ff.
std::vector<uint8_t> Int32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
          static_cast<uint8_t>(u >> 24)};
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const std::vector<uint8_t> kIv = testing::AsBytes("0123456789abcdef");
const std::vector<uint8_t> kData = testing::AsBytes("QUJD");

TEST(SaveFileLayout, PacksTwoLittleEndianLengthPrefixedBlocks) {
  const auto bytes = PackSaveBlocks("0123456789abcdef", "QUJD");
  EXPECT_EQ(bytes, Concat({Int32(16), kIv, Int32(4), kData}));
  SaveFileBlocks blocks;
  std::string error;
  ASSERT_TRUE(UnpackSaveBlocks(bytes, blocks, error)) << error;
  EXPECT_EQ(blocks.iv, "0123456789abcdef");
  EXPECT_EQ(blocks.data, "QUJD");
}

struct LayoutCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* errorPart;
};

class SaveFileLayoutBad : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SaveFileLayoutBad, IsRejectedWithAReason) {
  SaveFileBlocks blocks;
  std::string error;
  EXPECT_FALSE(UnpackSaveBlocks(GetParam().bytes, blocks, error));
  EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
}

// HugeData claims 0x7ffffff0 bytes; adding that to the 24 bytes already consumed would overflow a
// signed 32-bit integer, so the claim has to be checked against what remains. ShortVector has
// enough bytes for its claim of 8 and is refused purely because the vector must be 16 long.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveFileLayoutBad,
    ::testing::Values(
        LayoutCase{"Empty", {}, "empty"}, LayoutCase{"ThreeBytes", {16, 0, 0}, "ends before the length"},
        LayoutCase{"NegativeVector", Concat({Int32(-1), kIv, Int32(4), kData}), "negative length"},
        LayoutCase{"MinVector", Concat({Int32(INT32_MIN), kIv}), "negative length"},
        LayoutCase{"HugeVector", Concat({Int32(INT32_MAX), kIv, Int32(4), kData}), "claims 2147483647 bytes"},
        LayoutCase{"ShortVector", Concat({Int32(8), kIv, Int32(4), kData}), "not 16"},
        LayoutCase{"VectorCutShort", Concat({Int32(16), testing::AsBytes("0123")}), "claims 16 bytes"},
        LayoutCase{"NoDataLength", Concat({Int32(16), kIv}), "ends before the length of the data block"},
        LayoutCase{"HalfDataLength", Concat({Int32(16), kIv, {4, 0}}), "ends before the length"},
        LayoutCase{"NegativeData", Concat({Int32(16), kIv, Int32(-4), kData}), "negative length -4"},
        LayoutCase{"HugeData", Concat({Int32(16), kIv, Int32(0x7ffffff0), kData}), "only 4 remain"},
        LayoutCase{"DataCutShort", Concat({Int32(16), kIv, Int32(8), kData}), "only 4 remain"},
        LayoutCase{"EmptyData", Concat({Int32(16), kIv, Int32(0)}), "data block is empty"},
        LayoutCase{"TrailingBytes", Concat({Int32(16), kIv, Int32(4), kData, {0}}), "1 unexpected bytes"}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace alpenglow

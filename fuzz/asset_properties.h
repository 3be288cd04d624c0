#pragma once
// What must hold for any bytes given to the data asset loader.
#include <string>
#include <string_view>
#include <vector>

#include "asset_payload.h"
#include "data/data_asset.h"
#include "fuzz_support.h"

namespace alpenglow::fuzz {

inline void CheckAssetBytes(std::string_view bytes) {
  std::vector<RawTable> tables;
  const std::string problem = DecodeDataAsset(bytes, tables);
  const MasterBuildResult loaded = LoadDataAssetBytes(bytes, "fuzz");
  if (!problem.empty()) {
    if (loaded.ok() || loaded.data) Fail("an asset that does not decode was loaded");
    return;
  }
  // The format has one spelling of each table set: decoding and encoding again gives the input.
  if (EncodeDataAsset(tables) != bytes) Fail("a decoded asset does not encode to the same bytes");
  if (loaded.ok() != (loaded.data != nullptr)) Fail("the loader's result and its errors disagree");
  for (const DataError& e : loaded.errors) {
    if (e.ToString().empty()) Fail("a load error without text");
  }
}

}  // namespace alpenglow::fuzz

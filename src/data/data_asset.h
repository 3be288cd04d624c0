#pragma once
// The one data asset the game loads: the checked tables in a compact binary file with a magic
// number, a format version and a SHA-256 of its contents, so a damaged file is refused whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/master_build.h"

namespace alpenglow {

std::string EncodeDataAsset(const std::vector<RawTable>& tables);
// Fills `tables`; returns "" or why the bytes are not a good data asset.
std::string DecodeDataAsset(std::string_view bytes, std::vector<RawTable>& tables);

// Imports a folder of tables and writes the asset; returns the build (errors mean nothing was written).
MasterBuildResult BuildDataAsset(const std::string& dir, const std::string& out_file, std::string& write_error);

// Loads, decodes, builds and checks an asset file. On failure `data` is null and the errors say why.
MasterBuildResult LoadDataAsset(const std::string& path);
MasterBuildResult LoadDataAssetBytes(std::string_view bytes, const std::string& name);

}  // namespace alpenglow

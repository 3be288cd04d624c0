#pragma once
#include <string>

namespace alpenglow {
// Plays the real game up to the deal of iMountain and writes screenshots into iOut.
bool RunDealScene(const std::string& iAsset, const std::string& iOut, const std::string& iLang, int iWidth, int iHeight,
                  const std::string& iMountain);
}  // namespace alpenglow

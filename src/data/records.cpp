/*
 * Implements the record methods that need more than a field read: echo strength, label parsing and
 * building, colour text and the music of a round. AtkBuffTemp_Calced is the one whose result
 * depends on the run, through the installed height source.
 */
#include "data/records.h"

#include <cstdio>

#include "data/game_const.h"
#include "data/gear_enums.h"

namespace alpenglow {
namespace {

ClimbedHeightSource g_climbed_height = nullptr;

}  // namespace

void SetClimbedHeightSource(ClimbedHeightSource source) { g_climbed_height = source; }

bool MstCardEntity::IsAutoGear() const {
  return Walker > 0 || Roader > 0 || Floater > 0 || Balbum > 0 || Cheerer > 0 || Charm > 0 ||
         Generator > 0 || Turbine > 0 || Charger > 0;
}

int MstCardEntity::AtkBuffTemp_Calced() const {
  if (Echo == 0 || g_climbed_height == nullptr) return AtkBuffTemp;
  // Integer division: with a step of 100, a height of 250 adds 2. The size of Echo does not
  // matter, only that it is not 0.
  return AtkBuffTemp + g_climbed_height() / GameConst::EchoHeightStep;
}

std::string MstGearEntity::GetSpriteName() const { return Image.empty() ? EnumName(Type) : Image; }

int MstEnemyEntity::Round() const {
  if (Label.size() < 5) return -1;
  const char c = Label[4];
  return (c >= '0' && c <= '9') ? c - '0' : -1;
}

std::string MstEnemyDeckEntity::GetDeckLabel(const std::string& iMountain, int iRound) {
  return iMountain + "_" + std::to_string(iRound);
}

std::string MstColorEntity::ColorString() const {
  auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  // Six digits and the terminator take 7 bytes; clamping keeps each part at two digits.
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", clamp(R), clamp(G), clamp(B));
  return buf;
}

const std::string& MstBgmRoundEntity::ForRound(int iRound) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kEmpty;
  switch (iRound) {
    case 0: return R0;
    case 1: return R1;
    case 2: return R2;
    case 3: return R3;
    case 4: return R4;
    case 5: return R5;
    case 6: return R6;
    case 7: return R7;
    case 8: return R8;
    case 9: return R9;
    default: return kEmpty;
  }
}

}  // namespace alpenglow

#pragma once
// Which tutorial the battle opens, and the pulse of the highlight rectangle.
#include <string>

#include "data/enum_decls.h"
#include "engine/color.h"

namespace alpenglow {

struct SaveData;

// The first tutorial whose flag is not yet set and whose mountain, round and turn match; None
// when no row matches.
SaveFlags GetTutorialFlag(const SaveData& iSave, const std::string& iMountain, int iRound, int iTurn);
// "Tutorial_0" ... for the tutorial flags; "" (logged "Unknown Tutorial ...") for any other.
std::string GetTutorialLabel(SaveFlags iFlag);

// Colour blend weight of the highlight after `clock` seconds: (sin(2 pi t / cycle) + 1) / 2.
float TutorialPulse(float clock, float cycle);
engine::Color TutorialBlend(engine::Color a, engine::Color b, float w);

}  // namespace alpenglow

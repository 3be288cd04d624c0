/*
 * Matches the battle's position against a fixed table to choose a tutorial, turns the resulting
 * flag into a label, and computes the weight and colours of the highlight's pulse. Both lookups
 * read the same rows, so a flag returned by the first has a label in the second. Nothing here sets
 * a flag: the same tutorial is returned until the save records it.
 */
#include "ui/ui_tutorial_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/log.h"
#include "data/save_enums.h"
#include "progress/save_data.h"

namespace alpenglow {
namespace {

struct TutorialRow {
  SaveFlags Flag;
  const char* Mountain;
  int Round;
  int Turn;
  const char* Label;
};

const TutorialRow kRows[] = {
    {SaveFlags::TutorialAttack, "A00", 0, 0, "Tutorial_0"},
    {SaveFlags::TutorialGuard, "A00", 0, 1, "Tutorial_1"},
    {SaveFlags::TutorialFriend, "A00", 1, 0, "Tutorial_2"},
    {SaveFlags::TutorialCamp, "A00", 1, 1, "Tutorial_3"},
    {SaveFlags::TutorialFriendStory, "B00", 0, 0, "Tutorial_4"},
};

}  // namespace

SaveFlags GetTutorialFlag(const SaveData& iSave, const std::string& iMountain, int iRound, int iTurn) {
  // Asked at every command phase: the numbers first, the save's flags and the label only for a
  // row of this round and turn.
  for (const TutorialRow& r : kRows) {
    if (iRound != r.Round || iTurn != r.Turn) continue;
    if (iSave.GetFlag(r.Flag)) continue;
    if (iMountain == r.Mountain) return r.Flag;
  }
  return SaveFlags::None;
}

std::string GetTutorialLabel(SaveFlags iFlag) {
  for (const TutorialRow& r : kRows) {
    if (r.Flag == iFlag) return r.Label;
  }
  Log::Error("Unknown Tutorial " + EnumName(iFlag));
  return {};
}

float TutorialPulse(float clock, float cycle) {
  // Guards the division below; a zero or negative cycle gives a steady weight of 0.
  if (cycle <= 0.0f) return 0.0f;
  // With a cycle of 2, clock 0 gives 0.5 and clock 0.5 reaches the peak, 1.
  const float w = (std::sin(clock * 2.0f * std::numbers::pi_v<float> / cycle) + 1.0f) * 0.5f;
  return std::clamp(w, 0.0f, 1.0f);
}

engine::Color TutorialBlend(engine::Color a, engine::Color b, float w) {
  auto mix = [w](uint8_t x, uint8_t y) {
    // The difference is taken in float because it may be negative: 200 to 100 at weight 0.25 gives
    // 175. The weight is expected in 0..1, as TutorialPulse returns it.
    return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * w));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace alpenglow

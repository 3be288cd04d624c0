#pragma once
// The score window's look: its lines (label key and value, in the order shown), the count-up of
// every line while the window's "Result" animation runs, and the drawing. The count ends on the
// line's exact value when the animation ends (or is skipped to its end).
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "flow/result/result_score.h"

namespace alpenglow {

namespace engine {
struct DrawContext;
struct TextDrawOptions;
}  // namespace engine
class GameResult;

struct ResultLine {
  std::string LabelKey;  // "Result_Height", ...
  int Value = 0;
  bool IsTotal = false;
};

// Height, cards, gears, stones, summit (when shown), challenge (when shown), total.
std::vector<ResultLine> ResultLines(const CScoreCalculater& iScore, bool iClearShown, bool iChallengeShown);

// When line iLine of iLines starts counting and how long it counts, in seconds of the
// animation of length iAnimLength; the last line ends exactly at iAnimLength.
float ResultLineStart(int iLine, int iLines, float iAnimLength);
float ResultLineCount(float iAnimLength);

// The value line iLine shows at animation time iAnimTime: 0 before its start, the exact value
// from iAnimLength on, an eased count in between (never above the value, never below 0 for
// positive values).
int ResultCountedValue(int iValue, int iLine, int iLines, float iAnimTime, float iAnimLength);

// How far line iLine has faded in, 0..1.
float ResultLineAlpha(int iLine, int iLines, float iAnimTime, float iAnimLength);

// Draws a number digit by digit, so the count-up reuses a handful of cached digit textures
// instead of making a new text every frame. The options' pivot places the whole number.
void DrawCountingNumber(engine::DrawContext& iContext, const std::string& iDigits, engine::Vec2 iAt,
                        const engine::TextDrawOptions& iOptions);

void DrawGameResult(engine::DrawContext& iContext, const GameResult& iResult);

}  // namespace alpenglow

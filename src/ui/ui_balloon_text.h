#pragma once
// The speech balloon's pages and typing, without the screen. Pages are the texts "{label}_0",
// "{label}_1", ... of the text table; an empty text ends the pages.
#include <string>
#include <string_view>

namespace alpenglow {

// The text of page i of a label ("" when there is none).
std::string BalloonPage(const std::string& iLabel, int iIndex);

// Characters typed after `clock` seconds at `speed` characters per second (half to even).
int BalloonTypedCount(float clock, float speed);
size_t BalloonLength(std::string_view page);  // in characters
// The typed prefix of `page`, with a line break added while the untyped rest holds one (so the
// block keeps its lines while it is typed).
std::string BalloonShownText(std::string_view page, int typed);

}  // namespace alpenglow

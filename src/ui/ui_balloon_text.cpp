/*
 * Looks up a balloon's pages and cuts a page to the characters typed so far, stepping by decoded
 * UTF-8 characters instead of bytes.
 */
#include "ui/ui_balloon_text.h"

#include "battle/arithmetic.h"
#include "data/db.h"
#include "core/utf8.h"

namespace alpenglow {

std::string BalloonPage(const std::string& iLabel, int iIndex) {
  return DB::TextOrEmpty(iLabel + "_" + std::to_string(iIndex));
}

// 0.75 seconds at 30 per second is 22.5 and gives 22.
int BalloonTypedCount(float clock, float speed) { return RoundHalfEven(static_cast<double>(clock) * speed); }

size_t BalloonLength(std::string_view page) { return CountCodepoints(page); }

std::string BalloonShownText(std::string_view page, int typed) {
  size_t pos = 0;
  for (int i = 0; i < typed && pos < page.size(); ++i) {
    size_t len = 1;
    DecodeUtf8At(page, pos, len);
    pos += len;
  }
  std::string shown(page.substr(0, pos));
  if (page.substr(pos).find('\n') != std::string_view::npos) shown += "\n";
  return shown;
}

}  // namespace alpenglow

/*
 * Draws the deal's caption ribbon and starts the flight of the companion's cards. The two
 * components share no state: DealCaption looks its texts up on each draw, while DealGiftFlights
 * polls the running DealSequence until it reaches LastTakeAfter. It shows what the sequence has
 * done and does not change the deck data itself.
 */
#include "flow/deal/views/deal_view.h"

#include <algorithm>

#include "data/db.h"
#include "data/records.h"
#include "data/save_enums.h"
#include "engine/draw_context.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "flow/deal/deal_rules.h"
#include "flow/deal/deal_sequence.h"
#include "progress/public_data.h"
#include "ui/ui_card_button.h"
#include "ui/ui_style.h"

namespace alpenglow {

void DealCaption::Draw(engine::DrawContext& c) {
  if (c.text == nullptr) return;
  const MstMountainEntity* m = DB::Mountain(mMountain);
  const std::string caption = DB::Text(DealSequence::kCaptionKey);
  // A label without a mountain record leaves the second line empty; the ribbon is still drawn.
  const std::string name = m != nullptr ? m->GetName() : std::string();
  engine::TextDrawOptions big;
  big.size = 46;
  big.bold = true;
  big.color = ui_style::kInk;
  big.alpha = c.alpha;
  big.align = engine::TextAlign::Center;
  big.pivot = {0.5f, 0.5f};
  engine::TextDrawOptions small = big;
  small.size = 32;
  small.bold = false;
  // A ribbon wide enough for the longer of the two lines.
  const float w = std::max(c.text->Measure(caption, big).x, c.text->Measure(name, small).x) + 140.0f;
  const engine::Rect band{engine::kReferenceCentre.x - w * 0.5f, 26.0f, w, 128.0f};
  c.renderer.FillRoundedRect({band.x + 4, band.y + 6, band.w, band.h}, 24, engine::Color{0, 0, 0, 60}.Faded(c.alpha));
  c.renderer.FillRoundedRect(band, 24, ui_style::kPanel.Faded(c.alpha * 0.94f));
  c.renderer.FillRect({band.x + 40, band.y + 74, band.w - 80, 3}, ui_style::kAccent.Faded(c.alpha));
  c.text->Draw(c.renderer, caption, {engine::kReferenceCentre.x, band.y + 42}, big);
  c.text->Draw(c.renderer, name, {engine::kReferenceCentre.x, band.y + 102}, small);
}

void DealGiftFlights::Update() {
  DealSequence* d = DealSequence::inst();
  if (mShown || d == nullptr || d->seq() != DealSequence::Sequence::LastTakeAfter) return;
  // Set before the cards start, since LastTakeAfter lasts many frames and the flight must begin
  // once.
  mShown = true;
  PublicData* pd = PublicData::Inst();
  const bool isFriend = pd != nullptr && pd->GetSaveData().PlayerType == PlayerTypes::Friend;
  const std::vector<Card::Type> cards = DealCompanionCards(isFriend);
  for (size_t i = 0; i < cards.size(); ++i) {
    // The cards are staggered by 0.15 each: 0, 0.15, 0.3.
    MoveIntoDeck(object(), static_cast<int>(i), cards[i], 0.15f * static_cast<float>(i), false);
  }
}

}  // namespace alpenglow

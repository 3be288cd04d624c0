// The card face: frame and line by rarity, name, picture, info text and battery badge.
#include <algorithm>

#include "data/card_classes.h"
#include "data/condition_enums.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "ui/card_info.h"
#include "ui/pictures.h"
#include "ui/ui_card_button.h"

namespace alpenglow {
namespace {

// The colours of one rarity. Base fills the card and Line draws its outline; Inner is for a second
// line inside the edge, which only Rare, SRare and Legend cards get.
struct FrameLook {
  engine::Color Base;
  engine::Color Line;
  engine::Color Inner;
};

// Normal leaves the switch for the last return, which also catches a value outside the enum.
FrameLook FrameFor(Card::Rarity r) {
  switch (r) {
    case Card::Rarity::Rare: return {{228, 240, 252, 255}, {70, 118, 184, 255}, {170, 200, 236, 255}};
    case Card::Rarity::SRare: return {{252, 242, 206, 255}, {196, 142, 24, 255}, {240, 206, 110, 255}};
    case Card::Rarity::Legend: return {{242, 228, 252, 255}, {132, 76, 190, 255}, {206, 170, 238, 255}};
    case Card::Rarity::Penalty: return {{206, 200, 194, 255}, {92, 80, 78, 255}, {150, 140, 136, 255}};
    case Card::Rarity::Normal: break;
  }
  return {{246, 241, 230, 255}, {128, 110, 92, 255}, {246, 241, 230, 255}};
}

}  // namespace

// Paints from back to front, so the order of the steps decides what covers what. A card without a
// record gets the Normal frame and the picture of its type.
void UICardButton::Draw(engine::DrawContext& context) {
  const float a = context.alpha;
  if (a <= 0.003f) return;
  engine::Renderer& r = context.renderer;
  const engine::Rect box = object().WorldRect();
  // Sizes below are written for a card kSize.x wide and multiplied by s. At half that width s is
  // 0.5, and the corner radius of 16 becomes 8.
  const float s = box.w / kSize.x;
  const FrameLook look = FrameFor(MstCard != nullptr ? MstCard->Rarity : Card::Rarity::Normal);

  r.FillRoundedRect({box.x + 4 * s, box.y + 8 * s, box.w, box.h}, 16 * s, engine::Color{0, 0, 0, 70}.Faded(a));
  r.FillRoundedRect(box, 16 * s, look.Base.Faded(a));
  r.DrawRoundedRect(box, 16 * s, look.Line.Faded(a), 5 * s);
  if (MstCard != nullptr && (MstCard->Rarity == Card::Rarity::Rare || MstCard->Rarity == Card::Rarity::SRare ||
                             MstCard->Rarity == Card::Rarity::Legend)) {
    r.DrawRoundedRect({box.x + 8 * s, box.y + 8 * s, box.w - 16 * s, box.h - 16 * s}, 11 * s, look.Inner.Faded(a), 2.5f * s);
  }
  // The name: one line at full size, or a little smaller; a name too long even for that wraps to
  // two lines at that size, in a taller band over a slightly smaller picture. Never smaller than
  // a size still easy to read.
  engine::TextDrawOptions name;
  name.size = static_cast<int>(std::lround(25 * s));
  name.bold = true;
  name.color = {252, 250, 244, 255};
  name.alpha = a;
  name.align = engine::TextAlign::Center;
  name.pivot = {0.5f, 0.5f};
  name.max_width = box.w - 28 * s;
  name.line_spacing = 0.95f;
  std::string shown = name_;
  bool two_lines = false;
  // The measured height tells whether the name wrapped: above 38 units it counts as more than one
  // line. Without a text system the name stays on the one-line layout.
  if (context.text != nullptr && context.text->Measure(shown, name).y > 38 * s) {
    name.size = static_cast<int>(std::lround(22 * s));
    if (context.text->Measure(shown, name).y > 38 * s) shown = BreakCardName(name_);
    // The size drops a step at a time until the name fits 62 units, just under the 64 of the tall
    // band. At s = 1 it can go from 22 to 19 and stops there even if the name is still taller.
    const int smallest = static_cast<int>(std::lround(19 * s));
    while (name.size > smallest && context.text->Measure(shown, name).y > 62 * s) --name.size;
    // Measured again because the smaller size may have brought the name back to one line.
    two_lines = context.text->Measure(shown, name).y > 38 * s;
  }

  // Items carry a band under the name, so attack cards and items part at a glance.
  const bool item = MstCard != nullptr && MstCard->Category != Card::Category::Attack;
  // Band and picture change together so that both layouts end above the info text at 184. One
  // line: band 10 to 50, picture 56 to 176. Two lines: band 10 to 74, picture 78 to 178.
  const engine::Rect band{box.x + 10 * s, box.y + 10 * s, box.w - 20 * s, (two_lines ? 64 : 40) * s};
  r.FillRoundedRect(band, 10 * s, (item ? engine::Color{62, 110, 92, 255} : engine::Color{62, 70, 112, 255}).Faded(a));

  const float pic = (two_lines ? 100 : 120) * s;
  const engine::Rect picture{box.x + (box.w - pic) * 0.5f, box.y + (two_lines ? 78 : 56) * s, pic, pic};
  if (MstCard == nullptr || !DrawPictureByName(r, MstCard->Image, picture, a)) DrawPicture(r, CardPictureKey(mCardType), picture, a);

  if (context.text != nullptr) {
    context.text->Draw(r, shown, band.Center(), name);

    engine::TextDrawOptions info;
    info.size = static_cast<int>(std::lround(21 * s));
    info.color = {40, 36, 48, 255};
    info.alpha = a;
    info.align = engine::TextAlign::Center;
    info.pivot = {0.5f, 0.0f};
    info.max_width = box.w - 20 * s;
    info.line_spacing = 1.0f;
    // The height left between the top of the info text and a margin of 10 at the bottom, which
    // comes to box.h - 194 * s.
    const float room = box.y + box.h - 10 * s - (box.y + 184 * s);
    // At s = 1 each try takes 2 off the size, so 21 can fall to 13 at the lowest. The limit of
    // four tries ends the loop whatever the text measures.
    for (int tries = 0; tries < 4 && context.text->Measure(info_, info).y > room; ++tries) info.size -= static_cast<int>(2 * s + 0.5f);
    context.text->Draw(r, info_, {box.x + box.w * 0.5f, box.y + 184 * s}, info);
  }

  if (values_.ShowBattery) {
    // The centre lies 16 units inside the right edge and the outer circle has a radius of 21, so
    // the badge sticks out of the card by 5.
    const engine::Vec2 c{box.x + box.w - 16 * s, box.y + 66 * s};
    r.FillCircle(c, 21 * s, engine::Color{30, 60, 40, 255}.Faded(a));
    r.FillCircle(c, 18 * s, engine::Color{88, 190, 110, 255}.Faded(a));
    if (context.text != nullptr) {
      engine::TextDrawOptions o;
      o.size = static_cast<int>(std::lround(26 * s));
      o.bold = true;
      o.alpha = a;
      o.pivot = {0.5f, 0.5f};
      o.align = engine::TextAlign::Center;
      context.text->Draw(r, values_.Battery, c, o);
    }
  }
  // The veil comes after the badge and the texts so that it dims them too, while the check mark
  // below is painted over it and keeps its full colour.
  if (mSealedCondition != Condition::Type::None) {
    r.FillRoundedRect(box, 16 * s, engine::Color{20, 20, 28, 110}.Faded(a));
    DrawMotif(r, Motif::Lock, {box.x + box.w * 0.5f - 36 * s, box.y + 80 * s, 72 * s, 72 * s}, engine::Color{255, 255, 255, 230}.Faded(a));
  }
  if (ShowChecked) {
    const engine::Vec2 c{box.x + box.w - 22 * s, box.y + box.h - 22 * s};
    r.FillCircle(c, 22 * s, engine::Color{40, 160, 90, 255}.Faded(a));
    r.DrawLine({c.x - 10 * s, c.y}, {c.x - 2 * s, c.y + 9 * s}, engine::Color::White().Faded(a), 5 * s);
    r.DrawLine({c.x - 2 * s, c.y + 9 * s}, {c.x + 12 * s, c.y - 9 * s}, engine::Color::White().Faded(a), 5 * s);
  }
  if (flags_.Clicked && Pickable()) r.DrawRoundedRect({box.x - 4 * s, box.y - 4 * s, box.w + 8 * s, box.h + 8 * s}, 19 * s, engine::Color{255, 214, 120, 255}.Faded(a), 4 * s);
}

}  // namespace alpenglow

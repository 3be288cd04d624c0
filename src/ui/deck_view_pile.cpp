/*
 * Draws one of a player's card piles as a small stack with a live count, and opens its card list
 * when tapped. The count and the tapped list both get their cards through Pile() at the moment
 * they need them, so a change in the pile shows without any notice. The kind's value also indexes
 * the name and title arrays, so their order must follow the enum.
 */
#include "ui/deck_view_pile.h"

#include "battle/player_status.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "ui/deck_view.h"
#include "ui/pictures.h"

namespace alpenglow {

UIDeckPile& UIDeckPile::Create(engine::GameObject& parent, Kind iKind, engine::Vec2 iPosition) {
  static const char* names[] = {"UI_Deck", "UI_Used", "UI_Trash"};
  engine::GameObject& o = parent.world().CreateObject(names[static_cast<int>(iKind)], &parent);
  o.SetSize({110.0f, 150.0f});
  o.SetHitTarget(true);
  o.SetLocalPosition(iPosition);
  UIDeckPile& p = o.AddComponent<UIDeckPile>();
  p.kind_ = iKind;
  return p;
}

// A status given by SetStatus wins, else the one held by PublicData is used. Null when there is
// neither: count() then gives 0, and a tap opens a window that gets no cards.
const std::vector<Card::Type>* UIDeckPile::Pile() const {
  PlayerStatus* ps = status_;
  if (ps == nullptr && PublicData::Inst() != nullptr) ps = &PublicData::Inst()->GetPlayerStatus();
  if (ps == nullptr) return nullptr;
  switch (kind_) {
    case Kind::Deck: return &ps->Deck;
    case Kind::Used: return &ps->CardUsed;
    case Kind::Trash: return &ps->CardTrash;
  }
  return nullptr;
}

int UIDeckPile::count() const {
  const std::vector<Card::Type>* p = Pile();
  return p != nullptr ? static_cast<int>(p->size()) : 0;
}

void UIDeckPile::Update() {
  // No list while another window has the input.
  if (!tap_.Step(object(), !Util::IsModal())) return;
  UIDeckCards& d = UIDeckCards::Create(world());
  static const char* titles[] = {"Deck", "Used", "Trash"};
  d.SetTitle(titles[static_cast<int>(kind_)]);
  d.SetButton("Ok");
  d.SetStatus(status_);
  if (const std::vector<Card::Type>* p = Pile()) d.Setup(*p, false);
}

void UIDeckPile::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  const float a = context.alpha;
  const engine::Color back = kind_ == Kind::Deck ? engine::Color{62, 70, 112, 255} : engine::Color{92, 84, 80, 255};
  // Painted back to front, shifted 10, 5 and 0 up and to the right, so the sheet on the object's
  // own rectangle lands on top.
  for (int i = 2; i >= 0; --i) {
    const float d = 5.0f * static_cast<float>(i);
    context.renderer.FillRoundedRect({r.x + d, r.y - d, r.w, r.h}, 12, engine::Color{246, 241, 230, 255}.Faded(a));
    context.renderer.FillRoundedRect({r.x + d + 6, r.y - d + 6, r.w - 12, r.h - 12}, 9, back.Faded(a));
  }
  // The inset of 25 centres the 60 wide motif in the width of 110 set by Create: (110 - 60) / 2.
  // Another width there needs another inset here.
  DrawMotif(context.renderer, kind_ == Kind::Deck ? Motif::Book : (kind_ == Kind::Used ? Motif::Road : Motif::Box),
            {r.x + 25, r.y + 20, 60, 60}, engine::Color{250, 246, 238, 200}.Faded(a));
  if (context.text == nullptr) return;
  engine::TextDrawOptions o;
  o.size = 40;
  o.bold = true;
  o.alpha = a;
  o.pivot = {0.5f, 0.5f};
  o.align = engine::TextAlign::Center;
  context.text->Draw(context.renderer, std::to_string(count()), {r.x + r.w * 0.5f, r.y + r.h - 40}, o);
  static const char* titles[] = {"Deck", "Used", "Trash"};
  o.size = 26;
  o.color = {250, 246, 238, 255};
  context.text->Draw(context.renderer, DB::Text(titles[static_cast<int>(kind_)]), {r.x + r.w * 0.5f, r.y - 30}, o);
}

}  // namespace alpenglow

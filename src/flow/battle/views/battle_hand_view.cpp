#include "flow/battle/views/battle_hand_view.h"

#include <algorithm>
#include <string>

#include "data/condition_enums.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/world.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/battle/battle_tutorial.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "ui/card_tap.h"
#include "ui/card_hand_keys.h"
#include "ui/hover_help_system.h"
#include "ui/ui_card_button.h"

namespace alpenglow {
namespace {

constexpr float kGap = 14.0f;
constexpr float kHoverLift = 110.0f;
// Seconds for a card to slide to its new place when the row closes up.
constexpr float kSlideTime = 0.12f;

std::string SlotName(int i) { return "HandCard" + std::to_string(i); }

}  // namespace

BattleHandView& BattleHandView::Create(engine::GameObject& parent) {
  engine::GameObject& o = parent.world().CreateObject("UI_Hand", &parent);
  o.SetPivot({0.0f, 0.0f});
  return o.AddComponent<BattleHandView>();
}

float BattleHandView::CardScale(int iCount) {
  const int n = std::max(iCount, 1);
  const float fit = (kArea.w - kGap * static_cast<float>(n - 1)) / (UICardButton::kSize.x * static_cast<float>(n));
  return std::clamp(fit, kMinCardScale, 1.0f);
}

engine::Vec2 BattleHandView::SlotPosition(int iSlot, int iCount) {
  const float scale = CardScale(iCount);
  const float cardW = UICardButton::kSize.x * scale;
  const float cardH = UICardButton::kSize.y * scale;
  const int n = std::max(iCount, 1);
  // A long hand overlaps its cards rather than leaving the area.
  const float pitch = n > 1 ? std::min(cardW + kGap, (kArea.w - cardW) / static_cast<float>(n - 1)) : 0.0f;
  const float first = kArea.x + kArea.w * 0.5f - pitch * static_cast<float>(n - 1) * 0.5f;
  return {first + pitch * static_cast<float>(iSlot), kArea.y + kArea.h - cardH * 0.5f - 6.0f};
}

void BattleHandView::Awake() {
  mKeys = object().AddComponent<UICardHandKeys>().HandleAs<UICardHandKeys>();
  if (!Decide) {
    Decide = [](int i) {
      BattleSequencer* b = BattleSequencer::Inst();
      return b != nullptr && b->DecideHandCard(i);
    };
  }
}

UICardButton* BattleHandView::Card(int iSlot) const {
  if (iSlot < 0 || iSlot >= size()) return nullptr;
  return mSlots[static_cast<size_t>(iSlot)].Get();
}

int BattleHandView::ShownCount() const {
  int n = 0;
  for (const auto& h : mSlots) {
    const UICardButton* c = h.Get();
    n += c != nullptr && c->object().active_self() ? 1 : 0;
  }
  return n;
}

UICardButton& BattleHandView::MakeSlot(int iSlot, Card::Type iCard) {
  UICardButton& c = UICardButton::Create(object(), iCard, UICardButton::ModeType::ForUse,
                                         SlotPosition(iSlot, iSlot + 1), iSlot);
  c.object().SetName(SlotName(iSlot));
  c.SetBaseScale(CardScale(iSlot + 1));
  c.HoverOffsetY = kHoverLift;
  auto self = HandleAs<BattleHandView>();
  // The card keeps its looks (selection, lift, help, the sealed card's remark); the decision is
  // the driver's, which refuses it outside a waiting command phase.
  c.CallBackTap = [self](UICardButton& card, bool acts) {
    BattleHandView* v = self.Get();
    if (v == nullptr) return;
    if (acts) {
      if (v->Decide) v->Decide(card.Index);
    } else if (card.flags().DoubleClicked) {
      v->Refused(card);
    }
  };
  return c;
}

void BattleHandView::Refused(UICardButton& iCard) {
  // A second tap on a card that cannot be played: a sealed card gets the companion's remark.
  CardTapFlags flags = iCard.flags();
  PublicData* pd = PublicData::Inst();
  const bool isFriend = pd != nullptr && pd->Climb().IsFriend();
  const CardClickEffect e = CardClick(iCard.Mode(), flags, iCard.Sealed(), iCard.CanUse(), isFriend);
  if (!e.BalloonText.empty() && UICardButton::Hooks().Speak) UICardButton::Hooks().Speak(e.BalloonText);
  iCard.LoseFocus();
}

void BattleHandView::Deal(const std::vector<Card::Type>& iHand) {
  for (auto& h : mSlots) {
    if (UICardButton* c = h.Get()) {
      // Renamed first: a script looking for the slot must find the new card, not this one.
      c->object().SetName("HandCardGone");
      world().Destroy(&c->object());
    }
  }
  mSlots.clear();
  std::vector<UICardButton*> cards;
  for (size_t i = 0; i < iHand.size(); ++i) {
    UICardButton& c = MakeSlot(static_cast<int>(i), iHand[i]);
    mSlots.push_back(c.HandleAs<UICardButton>());
    cards.push_back(&c);
  }
  Relayout(kSnapAll);
  MoveInCards(object(), cards, UICardButton::MoveType::Hand);
  HandToKeys();
}

void BattleHandView::SlotChanged(int iSlot, Card::Type iCard) {
  if (iSlot < 0) return;
  UICardButton* c = Card(iSlot);
  if (c == nullptr) {
    // A new slot at the end (or one whose widget went missing): a widget of its own.
    while (size() <= iSlot) mSlots.emplace_back();
    UICardButton& made = MakeSlot(iSlot, iCard);
    mSlots[static_cast<size_t>(iSlot)] = made.HandleAs<UICardButton>();
    c = &made;
    // A fresh card starts where it will rest; the others slide aside.
    Relayout(iSlot);
  } else {
    c->object().SetActive(true);
    c->object().SetName(SlotName(iSlot));
    c->SetCardType(iCard);
    c->LoseFocus();
    Relayout(iSlot);
  }
  MoveInCard(object(), *c, 0.0f, UICardButton::MoveType::Hand);
  HandToKeys();
}

void BattleHandView::SlotAway(int iSlot, bool iToTrash) {
  UICardButton* c = Card(iSlot);
  if (c == nullptr || !c->object().active_self()) return;
  c->MoveOut(iToTrash ? UICardButton::MoveType::Trash : UICardButton::MoveType::Used);
  c->LoseFocus();
  c->object().SetActive(false);
  Relayout(kSnapNone);
  HandToKeys();
}

void BattleHandView::AllAway() {
  for (auto& h : mSlots) {
    UICardButton* c = h.Get();
    if (c == nullptr) continue;
    if (c->object().active_self()) c->MoveOut(UICardButton::MoveType::Used);
    c->object().SetName("HandCardGone");
    world().Destroy(&c->object());
  }
  mSlots.clear();
  HandToKeys();
}

void BattleHandView::IntoDeck(const std::vector<Card::Type>& iCards) {
  for (size_t i = 0; i < iCards.size(); ++i) {
    MoveIntoDeck(object(), static_cast<int>(i), iCards[i], 0.15f * static_cast<float>(i), true);
  }
}

void BattleHandView::Relayout(int iSnap) {
  const int shown = ShownCount();
  int k = 0;
  for (int i = 0; i < size(); ++i) {
    UICardButton* c = Card(i);
    if (c == nullptr || !c->object().active_self()) continue;
    const engine::Vec2 p = SlotPosition(k++, shown);
    c->SetRestY(p.y);
    if (c->object().local_scale().x != CardScale(shown)) c->SetBaseScale(CardScale(shown));
    if (iSnap == kSnapAll || iSnap == i) c->object().SetLocalPosition(p);
  }
}

void BattleHandView::HandToKeys() {
  std::vector<UICardButton*> cards;
  for (auto& h : mSlots) {
    if (UICardButton* c = h.Get()) cards.push_back(c);
  }
  if (UICardHandKeys* k = mKeys.Get()) k->SetHand(cards);
}

void BattleHandView::SyncWithDriver() {
  BattleSequencer* b = BattleSequencer::Inst();
  if (b == nullptr) return;
  const std::vector<Condition::Type>& seals = b->HandSeals();
  for (int i = 0; i < size(); ++i) {
    UICardButton* c = Card(i);
    if (c == nullptr) continue;
    const Condition::Type seal = i < static_cast<int>(seals.size()) ? seals[static_cast<size_t>(i)] : Condition::Type::None;
    if (c->Sealed() != seal) c->Seal(seal);
  }
}

namespace {
// The rectangle around all the given ones (empty for none).
engine::Rect HandRowBounds(const std::vector<engine::Rect>& iRects) {
  if (iRects.empty()) return {};
  float l = iRects[0].x, t = iRects[0].y, r = l + iRects[0].w, b = t + iRects[0].h;
  for (const engine::Rect& x : iRects) {
    l = std::min(l, x.x);
    t = std::min(t, x.y);
    r = std::max(r, x.x + x.w);
    b = std::max(b, x.y + x.h);
  }
  return {l, t, r - l, b - t};
}
}  // namespace

void BattleHandView::LateUpdate() {
  // The tutorial's page has the keys while it is open; set after this frame's updates, for the
  // next one.
  const BattleSequencer* b = BattleSequencer::Inst();
  const BattleTutorialPage* page = b != nullptr ? b->Tutorial() : nullptr;
  if (UICardHandKeys* k = mKeys.Get()) k->SetEnabled(page == nullptr || page->IsDone);
}

void BattleHandView::Update() {
  SyncWithDriver();
  // Help keeps off the cards shown, so their numbers stay readable (not under a window that
  // has the input: its own help may cover the row).
  HoverHelpSystem* help = HoverHelpSystem::Inst();
  if (help != nullptr && !Util::IsModal()) {
    std::vector<engine::Rect> cards;
    for (int i = 0; i < size(); ++i) {
      const UICardButton* c = Card(i);
      if (c != nullptr && c->object().active_in_hierarchy()) cards.push_back(c->object().WorldRect());
    }
    if (!cards.empty()) help->KeepClear(HandRowBounds(cards));
  }
  // Cards slide along the row to their places; the widgets ease their own height.
  const int shown = ShownCount();
  const float k = std::min(1.0f, time().delta / kSlideTime);
  int at = 0;
  for (auto& h : mSlots) {
    UICardButton* c = h.Get();
    if (c == nullptr || !c->object().active_self()) continue;
    const float x = SlotPosition(at++, shown).x;
    engine::Vec2 p = c->object().local_position();
    p.x += (x - p.x) * k;
    c->object().SetLocalPosition(p);
  }
}

}  // namespace alpenglow

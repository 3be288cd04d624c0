#pragma once
// The battle's hand row: one card widget per hand slot, in hand order, flying in from the deck
// pile and out to the used pile or the trash. The widgets show the climber's live totals and the
// slot's seal as the driver has it; a second tap (or a number key, then Enter or Space) asks the
// driver to decide the slot, which it refuses outside a waiting command phase.
//
// Slot i is the object "HandCard{i}" while it shows a card, so scripts can tap it by name.
#include <functional>
#include <vector>

#include "data/enum_decls.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

class UICardButton;
class UICardHandKeys;

class BattleHandView : public engine::Component {
 public:
  // The row's area (where the tutorial points at the hand). Cards rest at full size while they
  // fit side by side, smaller for a longer hand, and overlap below the smallest size.
  static constexpr engine::Rect kArea{560.0f, 740.0f, 800.0f, 320.0f};
  static constexpr float kMinCardScale = 0.8f;
  static float CardScale(int iCount);

  // The row under `parent` (the interface root), object "UI_Hand".
  static BattleHandView& Create(engine::GameObject& parent);

  // Where a slot rests when `count` slots are shown: centred in the area, closer together when
  // the row would not fit.
  static engine::Vec2 SlotPosition(int iSlot, int iCount);

  // A fresh hand; the old widgets go at once.
  void Deal(const std::vector<Card::Type>& iHand);
  // Slot `iSlot` shows `iCard` (a slot one past the end is appended) and flies in.
  void SlotChanged(int iSlot, Card::Type iCard);
  // The slot's card flies to the trash or the used pile; the slot stays, empty.
  void SlotAway(int iSlot, bool iToTrash);
  // Every shown card flies to the used pile and the row empties.
  void AllAway();
  // Penalty cards drop in near the centre and fly into the deck, 0.15 s apart.
  void IntoDeck(const std::vector<Card::Type>& iCards);

  int size() const { return static_cast<int>(mSlots.size()); }
  // The widget of a slot (null outside the row or once it went away).
  UICardButton* Card(int iSlot) const;
  // Slots that still show a card, in order.
  int ShownCount() const;

  // How a slot is decided; default: the running battle's DecideHandCard.
  std::function<bool(int)> Decide;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  UICardButton& MakeSlot(int iSlot, Card::Type iCard);
  void Refused(UICardButton& iCard);
  static constexpr int kSnapNone = -1;
  static constexpr int kSnapAll = -2;
  // Rest heights for every shown slot; slot iSnap (or all) jumps to its place at once.
  void Relayout(int iSnap);
  void SyncWithDriver();
  void HandToKeys();

  std::vector<engine::Handle<UICardButton>> mSlots;
  engine::Handle<UICardHandKeys> mKeys;
};

}  // namespace alpenglow

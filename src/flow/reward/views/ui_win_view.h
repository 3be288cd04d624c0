#pragma once
// What the player sees of a choice window (`UIWin`): the panel with its title, the offered cards
// as card widgets and the deal's gears as gear buttons, the window's button with its bonus line,
// and the keys. The window adds it to itself in a window; the logic stays in `UIWin`, so bots and
// tests without a screen play the same climb.
//
// Taps: a card's first tap selects it and shows its help, the second one takes it through the
// window's `Tap`; the deal's items toggle on their acting tap and show a check mark while taken.
// Keys: 1 to 9 tap an item, Left/Right move the focus over the items and the button, Enter or
// Space tap what has the focus, Escape presses the button where it declines (reward, gift).
//
// Objects scripts can tap: "WinCard0".. (reward and gift cards), "DealOffer0".. (the deal's
// items), "WinButton" (the window's button).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "flow/flow_views.h"
#include "flow/reward/ui_win.h"

namespace alpenglow {

class UICardButton;
class UIGearButton;

// Where everything of a choice window stands, in the window's own rectangle.
struct WinViewLayout {
  engine::Vec2 Size;
  std::vector<engine::Vec2> Items;  // item centres
  float CardScale = 1.0f;
  engine::Vec2 Button;  // button centre
  engine::Vec2 ButtonSize;
};
WinViewLayout MakeWinViewLayout(UIWin::Kind iKind, int iCount);

class UIWinView : public engine::Component {
 public:
  // Builds the view of iWin's items on its object (replacing an earlier one).
  static UIWinView& Attach(UIWin& iWin);
  static std::string ItemObjectName(UIWin::Kind iKind, int iIndex);

  UICardButton* Card(int iIndex) const;
  UIGearButton* Gear(int iIndex) const;
  int item_count() const { return static_cast<int>(mCards.size()); }
  // The key focus: an item's index, item_count() for the button, -1 before any key.
  int key_focus() const { return mKeyFocus; }
  const WinViewLayout& layout() const { return mLayout; }

  // A card widget's tap, forwarded to the window: it acts exactly when the card does.
  void ForwardTap(int iIndex, bool iActs);
  // Copies of the taken cards fly to the deck (the deal's departure).
  void SendTakenToDeck();

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  void Build();
  void TapItem(int iIndex);
  void MoveFocus(int iStep);
  void SyncChecks();
  UIWin* Win() const;

  WinViewLayout mLayout;
  std::vector<engine::Handle<UICardButton>> mCards;  // one slot per item; empty for a gear
  std::vector<engine::Handle<UIGearButton>> mGears;  // one slot per item; empty for a card
  std::vector<bool> mChecked;
  int mKeyFocus = -1;
};

}  // namespace alpenglow

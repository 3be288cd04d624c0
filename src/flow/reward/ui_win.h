#pragma once
// The choice window of the climb: the card reward after a won round (pick one card or decline
// for stones), the deal's offers (take up to a limit, then depart) and the companion's card gift
// (pick one card, it goes straight into the deck). It lies under the modal root but carries no
// Binder: the driver that opened it keeps running and polls it (see Util::IsModal).
//
// An item acts on its second tap; the first one only focuses it (and would show its help). The
// reward's second tap decides the card through the run state (PublicData::DecideCard), as the
// card widget in its `Get` mode does; the battle polls that decision.
//
// Choices without a pointer: `Choices()` lists "Take:i" for every item and "Button" for the
// window's button; `Choose(name)` carries one out (two taps for an item).
#include <functional>
#include <string>
#include <vector>

#include "battle/deal_lottery.h"
#include "data/enum_decls.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "shell/util.h"
#include "ui/text_ref.h"

namespace alpenglow {

namespace engine {
class World;
}
class UIButton;

class UIWin : public engine::Component {
 public:
  enum class Kind { None, Win, Deal, Friend };
  // One offered item: a card or a gear.
  struct Item {
    DealCategory Category = DealCategory::Card;
    int Type = 0;  // Card::Type or Gear::Type value
    bool operator==(const Item&) const = default;
  };

  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_Win";
  // Where the battle places the reward window: right of the parent's origin.
  static constexpr float kWinOffsetX = 320.0f;

  // A new window under the modal root (a root of its own when the scene has none).
  static UIWin* Create(engine::World& iWorld);
  static UIWin* Create();

  // The reward: one card per offer; the button declines (iCb).
  void SetupWin(const std::vector<Card::Type>& iCards, Util::CallBackDone iCb);
  // The deal: iCbGo gets the offer's index on its second tap; the button departs (iCb) and the
  // window goes; iIsTaken tells the check marks (nothing taken without it).
  void SetupDeal(const std::vector<DealOffer>& iList, int iLimit, Util::CallBackIndex iCbGo, Util::CallBackDone iCb,
                 std::function<bool(int)> iIsTaken = {});
  // The same for any list whose entries have `CategoryType` and `ItemIndex` (the deal's own
  // selection list).
  template <typename List>
  void SetupDealList(const List& iList, int iLimit, Util::CallBackIndex iCbGo, Util::CallBackDone iCb,
                     std::function<bool(int)> iIsTaken = {}) {
    std::vector<DealOffer> offers;
    for (const auto& e : iList) offers.push_back({e.CategoryType, e.ItemIndex});
    SetupDeal(offers, iLimit, std::move(iCbGo), std::move(iCb), std::move(iIsTaken));
  }
  // The companion's gift: the picked card is appended to the deck and recorded as picked, then
  // iCb runs with it and the window goes. The button closes it without a card.
  void SetupFriend(const std::vector<Card::Type>& iCards, Util::CallBackCard iCb = {});
  // The button's text and the bonus line under it; the keyed form follows a language switch.
  void SetBtnText(const std::string& iBase, const std::string& iBonus);
  void SetBtnText(TextRef iBase, TextRef iBonus);

  // A tap on item iIndex: the first focuses it, the second acts by the window's kind. Taps
  // outside the list and taps after the window closed do nothing.
  void Tap(int iIndex);
  // The window's button: declines the reward / departs / closes the gift. Once.
  void PressButton();
  bool HasButton() const;
  // The window's button object ("WinButton"; the view places it).
  UIButton* Button() const { return mButton.Get(); }
  // Marks the window done (the caller deletes it).
  void Close() { IsDone = true; }
  // Destroys the window.
  void Delete();

  std::vector<std::string> Choices() const;
  bool Choose(const std::string& iName);

  Kind kind() const { return mKind; }
  const std::vector<Item>& Items() const { return mItems; }
  int focused() const { return mFocus; }
  bool Taken(int iIndex) const { return mIsTaken && mIsTaken(iIndex); }
  // The texts in the current language, looked up when read.
  std::string title() const { return mTitle.Get(); }
  std::string button_text() const { return mBtnText.Get(); }
  std::string bonus_text() const { return mBonusText.Get(); }
  std::string ItemName(int iIndex) const;

  bool IsDone = false;

  void Draw(engine::DrawContext& context) override;

 private:
  void Build();
  // What the window's button shows, read each time it is drawn.
  std::function<std::string()> ButtonText();

  Kind mKind = Kind::None;
  std::vector<Item> mItems;
  Util::CallBackDone mCb;
  Util::CallBackIndex mCbGo;
  Util::CallBackCard mCbCard;
  std::function<bool(int)> mIsTaken;
  TextRef mTitle, mBtnText, mBonusText;
  int mFocus = -1;
  bool mButtonUsed = false;
  bool mPicked = false;
  bool mHasView = false;  // the view paints the window
  bool mWidgetless = false;  // built in a choices-only world: no item or button widgets
  std::vector<engine::Handle<UIButton>> mItemButtons;
  engine::Handle<UIButton> mButton;
};

}  // namespace alpenglow

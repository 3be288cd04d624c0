#pragma once
// The deal's offer window: one widget per offered card or gear, a title ("FirstDeal_Choice"
// with the number of picks), the departure button and its bonus line. An offer acts on its
// second tap (the first one marks it); the deal decides what a tap does. This window stands in
// for the card reward window's deal mode until that one can show the deal; the deal talks to it
// only through SetupDeal, SetBtnText and HasButton. It carries no Binder: the deal keeps running
// while it is open.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "flow/deal_rules.h"
#include "shell/util.h"

namespace alpenglow {

namespace engine {
class World;
}
class UIButton;

class DealOfferWindow : public engine::Component {
 public:
  // A window under the modal root (or a root of its own when the scene has none).
  static DealOfferWindow* Create(engine::World& iWorld);

  // iCbGo gets the offer's index on its second tap; iCb is the departure, after which the window
  // goes; iIsTaken tells the check marks.
  void SetupDeal(const std::vector<DealSelected>& iList, int iLimit, Util::CallBackIndex iCbGo, Util::CallBackDone iCb,
                 std::function<bool(int)> iIsTaken);
  void SetBtnText(const std::string& iBase, const std::string& iBonus);
  bool HasButton() const;

  // A tap on offer iIndex: the first marks it, a second (and every later one while it stays
  // marked) runs the offer action.
  void Tap(int iIndex);
  // The departure button: runs the departure action, then the window is destroyed.
  void Close();

  const std::string& title() const { return mTitle; }
  const std::string& button_text() const { return mBtnText; }
  const std::string& bonus_text() const { return mBonusText; }
  int offer_count() const { return static_cast<int>(mItems.size()); }
  int focused() const { return mFocus; }
  // The shown name of offer iIndex ("" outside the list).
  std::string ItemName(int iIndex) const;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  std::vector<DealSelected> mItems;
  Util::CallBackIndex mCbGo;
  Util::CallBackDone mCb;
  std::function<bool(int)> mIsTaken;
  std::string mTitle, mBtnText, mBonusText;
  int mFocus = -1;
  bool mClosed = false;
  std::vector<engine::Handle<UIButton>> mOfferButtons;
  engine::Handle<UIButton> mButton;
};

}  // namespace alpenglow

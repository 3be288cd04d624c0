/*
 * Offers a row of cards or gears with a button beneath and turns taps into one result. A Setup
 * call stores kind, items, callbacks and texts, then Build makes what the world needs: a view,
 * plain buttons, or only named choices. Taps and choices end in Tap or PressButton, which share
 * mPicked, mButtonUsed and IsDone, so an answer shuts out further input. The deal differs: its
 * items stay tappable until the button is pressed. Setup has to come first, because on a window of
 * kind None a tap only moves the focus.
 */
#include "flow/reward/ui_win.h"

#include <cstdlib>

#include "battle/player_status.h"
#include "core/log.h"
#include "data/card_names.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/world.h"
#include "flow/battle/battle_draw.h"
#include "flow/flow_views.h"
#include "progress/public_data.h"
#include "progress/history/offer_tally.h"
#include "progress/replay/climb_recorder.h"
#include "ui/ui_button.h"

namespace alpenglow {
namespace {

constexpr engine::Vec2 kWinWindowSize{1500.0f, 640.0f};
constexpr engine::Vec2 kItemSize{260.0f, 300.0f};
constexpr float kItemSpacing = 280.0f;

std::vector<UIWin::Item> CardItems(const std::vector<Card::Type>& iCards) {
  std::vector<UIWin::Item> items;
  for (Card::Type c : iCards) items.push_back({DealCategory::Card, static_cast<int>(c)});
  return items;
}

}  // namespace

UIWin* UIWin::Create(engine::World& iWorld) {
  // The modal root serves as parent only when iWorld is the world Util holds; for another world
  // the parent stays null, so objects of two worlds are not mixed.
  engine::GameObject* parent = Util::World() == &iWorld ? Util::GetModalRoot() : nullptr;
  engine::GameObject& o = iWorld.CreateObject("UI_Win", parent);
  // Top left corner; the items are placed in the window's own rectangle.
  o.SetLocalPosition({engine::kReferenceCentre.x - kWinWindowSize.x * 0.5f, 520.0f - kWinWindowSize.y * 0.5f});
  o.SetSize(kWinWindowSize);
  o.SetPivot({0.0f, 0.0f});
  return &o.AddComponent<UIWin>();
}

UIWin* UIWin::Create() {
  engine::World* w = Util::World();
  if (w == nullptr) {
    Log::Error("UIWin: no world to open the window in");
    return nullptr;
  }
  return Create(*w);
}

// Gives an empty string for an index outside the list. An item without a database record falls
// back to its enum name, so it still shows something readable.
std::string UIWin::ItemName(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(mItems.size())) return "";
  const Item& it = mItems[static_cast<size_t>(iIndex)];
  if (it.Category == DealCategory::Gear) {
    const MstGearEntity* g = DB::Gear(static_cast<Gear::Type>(it.Type));
    return g != nullptr ? g->GetName() : EnumName(static_cast<Gear::Type>(it.Type));
  }
  const MstCardEntity* c = DB::Card(static_cast<Card::Type>(it.Type));
  return c != nullptr ? c->GetName() : EnumName(static_cast<Card::Type>(it.Type));
}

void UIWin::SetupWin(const std::vector<Card::Type>& iCards, Util::CallBackDone iCb) {
  mKind = Kind::Win;
  mItems = CardItems(iCards);
  mCb = std::move(iCb);
  mTitle = TextRef::Key("PickOne");
  mBtnText = TextRef::Key("NoPick");
  mBonusText = TextRef::Key("NoPickBonus");
  Build();
}

void UIWin::SetupDeal(const std::vector<DealOffer>& iList, int iLimit, Util::CallBackIndex iCbGo,
                      Util::CallBackDone iCb, std::function<bool(int)> iIsTaken) {
  mKind = Kind::Deal;
  mItems.clear();
  // The list order is kept, so an index passed to mCbGo or mIsTaken is the position in iList.
  // Everything is stored before Build runs, because an attached view reads kind and items at once.
  for (const DealOffer& o : iList) mItems.push_back({o.CategoryType, o.ItemIndex});
  mCbGo = std::move(iCbGo);
  mCb = std::move(iCb);
  mIsTaken = std::move(iIsTaken);
  mTitle = TextRef::Key("FirstDeal_Choice", {std::to_string(iLimit)});
  mBtnText = TextRef::Key("FirstDeal_Departure");
  mBonusText = {};
  Build();
}

void UIWin::SetupFriend(const std::vector<Card::Type>& iCards, Util::CallBackCard iCb) {
  mKind = Kind::Friend;
  mItems = CardItems(iCards);
  mCbCard = std::move(iCb);
  mTitle = TextRef::Key("PickOne");
  mBtnText = TextRef::Key("NoPick");
  mBonusText = {};
  Build();
}

void UIWin::SetBtnText(const std::string& iBase, const std::string& iBonus) {
  SetBtnText(TextRef::Literal(iBase), TextRef::Literal(iBonus));
}

// No rebuild is needed: the button and the bonus line read these texts when they are drawn.
void UIWin::SetBtnText(TextRef iBase, TextRef iBonus) {
  mBtnText = std::move(iBase);
  mBonusText = std::move(iBonus);
}

std::function<std::string()> UIWin::ButtonText() {
  // The button keeps this function, so it captures a handle instead of `this`; once the window is
  // gone the text is simply empty.
  engine::Handle<UIWin> self = HandleAs<UIWin>();
  return [self] { return self.Get() != nullptr ? self.Get()->button_text() : std::string(); };
}

bool UIWin::HasButton() const { return (mWidgetless || mButton.Get() != nullptr) && !mButtonUsed; }

void UIWin::Build() {
  engine::GameObject& self = object();
  // A second Setup starts afresh: the old children go, and focus and answer flags return to their
  // starting values before new widgets appear.
  world().DestroyChildren(&self);
  mItemButtons.clear();
  mFocus = -1;
  mButtonUsed = false;
  mPicked = false;
  mWidgetless = false;
  const int n = static_cast<int>(mItems.size());
  if (FlowWindowViews()) {
    // In a window the items are the real card and gear widgets of the view.
    UIButton& btn = UIButton::Create(self, "WinButton", "", {kWinWindowSize.x * 0.5f, 560.0f}, {460.0f, 100.0f},
                                     [this] { PressButton(); });
    btn.SetTextSource(ButtonText());
    // Declining and setting off cannot be taken back: a second press confirms.
    btn.SetNeedsConfirm(true);
    // The button has to exist before the view is attached, since the view fetches it through
    // Button() to place it.
    mButton = btn.HandleAs<UIButton>();
    if (FlowViews().AttachWinView) {
      FlowViews().AttachWinView(*this);
      mHasView = true;
    }
    return;
  }
  if (world().choices_only()) {
    // Nothing taps here: the items and the button are only choices (Choices/Choose).
    mWidgetless = true;
    return;
  }
  // Centres the row in the window. Three items give 750 - 280 = 470, so they stand at 470, 750 and
  // 1030; a single item stands at 750.
  const float first_x = kWinWindowSize.x * 0.5f - kItemSpacing * static_cast<float>(n - 1) * 0.5f;
  for (int i = 0; i < n; ++i) {
    UIButton& b = UIButton::Create(self, "WinItem" + std::to_string(i), "",
                                   {first_x + kItemSpacing * static_cast<float>(i), 300.0f}, kItemSize,
                                   [this, i] { Tap(i); });
    engine::Handle<UIWin> win = HandleAs<UIWin>();
    b.SetTextSource([win, i] { return win.Get() != nullptr ? win.Get()->ItemName(i) : std::string(); });
    mItemButtons.push_back(b.HandleAs<UIButton>());
  }
  UIButton& btn = UIButton::Create(self, "WinButton", "", {kWinWindowSize.x * 0.5f, 560.0f}, {460.0f, 100.0f},
                                   [this] { PressButton(); });
  btn.SetTextSource(ButtonText());
  mButton = btn.HandleAs<UIButton>();
}

namespace {

// The climb history counts the cards a reward or gift offered and the one taken.
void TallyWinOffer(const std::vector<UIWin::Item>& iItems, int iTaken) {
  // iTaken is an index into iItems, yet only cards enter the list. The two agree because rewards
  // and gifts are built from cards alone; a decline passes -1.
  std::vector<std::string> cards;
  for (const UIWin::Item& it : iItems) {
    if (it.Category == DealCategory::Card) cards.push_back(EnumName(static_cast<Card::Type>(it.Type)));
  }
  OfferTally::Inst().Answered(cards, iTaken);
}

}  // namespace

void UIWin::Tap(int iIndex) {
  // After an answer the flags reject later taps, so a reward cannot be both taken and declined.
  if (IsDone || mButtonUsed || mPicked || iIndex < 0 || iIndex >= static_cast<int>(mItems.size())) return;
  if (mFocus != iIndex) {
    mFocus = iIndex;
    return;
  }
  const Item it = mItems[static_cast<size_t>(iIndex)];
  switch (mKind) {
    case Kind::Win:
      // The card flies to the deck; the battle takes it from the decided card.
      mPicked = true;
      ClimbRecorder::Inst().Note(ReplayPlace::Reward, "Take:" + std::to_string(iIndex));
      TallyWinOffer(mItems, iIndex);
      if (PublicData* pd = PublicData::Inst()) pd->DecideCard(iIndex, static_cast<Card::Type>(it.Type));
      break;
    case Kind::Deal:
      // mPicked stays false here, so several offers can be taken. The focus stays as well: one
      // more tap on the same offer calls mCbGo again.
      if (mCbGo) mCbGo(iIndex);
      break;
    case Kind::Friend: {
      mPicked = true;
      ClimbRecorder::Inst().Note(ReplayPlace::Gift, "Take:" + std::to_string(iIndex));
      TallyWinOffer(mItems, iIndex);
      const Card::Type card = static_cast<Card::Type>(it.Type);
      if (PublicData* pd = PublicData::Inst()) pd->GetPlayerStatus().GainCard(card, CardSource::Gift);
      Util::CallBackCard cb = mCbCard;
      // Set before the callback runs, so code that polls or taps the window from inside it already
      // finds it closed.
      IsDone = true;
      if (cb) cb(card);
      Delete();
      break;
    }
    case Kind::None:
      break;
  }
}

void UIWin::PressButton() {
  if (mButtonUsed || mPicked || IsDone) return;
  // Set before the action runs, so a press from inside the callback returns at the check above.
  mButtonUsed = true;
  // Copies first: the action may destroy this window.
  Util::CallBackDone action = mCb;
  const Kind kind = mKind;
  if (kind == Kind::Win || kind == Kind::Friend) {
    ClimbRecorder::Inst().Note(kind == Kind::Win ? ReplayPlace::Reward : ReplayPlace::Gift, "Button");
    TallyWinOffer(mItems, -1);
  }
  if (kind == Kind::Friend) IsDone = true;
  if (action) action();
  // The deal's departure and the declined gift take the window away; the reward waits for its
  // driver to delete it.
  if (kind == Kind::Deal || kind == Kind::Friend) Delete();
}

void UIWin::Delete() {
  engine::GameObject& self = object();
  // Several paths can ask for the end of the window; an object already waiting for destruction is
  // not destroyed twice.
  if (!self.destroy_pending()) world().Destroy(&self);
}

std::vector<std::string> UIWin::Choices() const {
  std::vector<std::string> out;
  // An answered or dying window lists nothing, so a driver without a pointer sees that no further
  // choice is open.
  if (IsDone || mButtonUsed || mPicked || object().destroy_pending()) return out;
  for (size_t i = 0; i < mItems.size(); ++i) out.push_back("Take:" + std::to_string(i));
  if (HasButton()) out.push_back("Button");
  return out;
}

bool UIWin::Choose(const std::string& iName) {
  if (iName == "Button") {
    if (!HasButton()) return false;
    PressButton();
    return true;
  }
  if (iName.rfind("Take:", 0) == 0) {
    const int i = std::atoi(iName.c_str() + 5);
    if (i < 0 || i >= static_cast<int>(mItems.size()) || IsDone || mPicked || mButtonUsed) return false;
    // Focuses first only where needed. With no focus, "Take:2" taps item 2 twice; if item 2
    // already has the focus, one tap is enough to act.
    if (mFocus != i) Tap(i);
    Tap(i);
    return true;
  }
  Log::Warning("UIWin: unknown choice " + iName);
  return false;
}

void UIWin::Draw(engine::DrawContext& c) {
  if (mHasView) return;  // the view paints the window
  // Eight empty lines push the bonus text to the ninth line of the panel, clear of the title.
  std::vector<std::string> lines(8);
  lines.push_back(mBonusText.Get());
  DrawBattlePanel(c, object().WorldRect(), mTitle.Get(), lines);
}

}  // namespace alpenglow

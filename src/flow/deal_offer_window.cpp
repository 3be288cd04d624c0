/*
 * Shows the offers as a row of buttons with a departure button below, and reports the player's
 * actions through callbacks. SetupDeal must run first, as it stores the callbacks and creates the
 * buttons. The window keeps no record of what is taken: Update asks mIsTaken on each frame, so a
 * pick made elsewhere shows too. Close ends it once.
 */
#include "flow/deal_offer_window.h"

#include "data/db.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/deal_camp_draw.h"
#include "ui/ui_button.h"

namespace alpenglow {

namespace {
constexpr engine::Vec2 kWindowSize{1500.0f, 640.0f};
constexpr engine::Vec2 kOfferSize{260.0f, 300.0f};
constexpr float kOfferSpacing = 280.0f;
}  // namespace

DealOfferWindow* DealOfferWindow::Create(engine::World& iWorld) {
  engine::GameObject& o = iWorld.CreateObject("UI_DealWin", Util::GetModalRoot());
  // Top left corner; the widgets are placed in the window's own rectangle.
  o.SetLocalPosition({960.0f - kWindowSize.x * 0.5f, 520.0f - kWindowSize.y * 0.5f});
  o.SetSize(kWindowSize);
  o.SetPivot({0.0f, 0.0f});
  return &o.AddComponent<DealOfferWindow>();
}

std::string DealOfferWindow::ItemName(int iIndex) const {
  if (iIndex < 0 || iIndex >= offer_count()) return "";
  const DealSelected& s = mItems[static_cast<size_t>(iIndex)];
  if (s.CategoryType == DealCategory::Gear) {
    const MstGearEntity* g = DB::Gear(static_cast<Gear::Type>(s.ItemIndex));
    // An item without a table record is shown by its enum name, so its button still has a label.
    return g != nullptr ? g->GetName() : EnumName(static_cast<Gear::Type>(s.ItemIndex));
  }
  const MstCardEntity* c = DB::Card(static_cast<Card::Type>(s.ItemIndex));
  return c != nullptr ? c->GetName() : EnumName(static_cast<Card::Type>(s.ItemIndex));
}

void DealOfferWindow::SetupDeal(const std::vector<DealSelected>& iList, int iLimit, Util::CallBackIndex iCbGo,
                                Util::CallBackDone iCb, std::function<bool(int)> iIsTaken) {
  mItems = iList;
  mCbGo = std::move(iCbGo);
  mCb = std::move(iCb);
  mIsTaken = std::move(iIsTaken);
  // The limit must be set before Msg::Get, which fills it into the title text.
  Msg::Set(0, iLimit);
  mTitle = Msg::Get(DB::Text("FirstDeal_Choice"));
  engine::GameObject& self = object();
  // A second SetupDeal replaces the widgets; the old buttons go before new ones with the same
  // names are made.
  world().DestroyChildren(&self);
  mOfferButtons.clear();
  // Centres the row for whatever number of offers came: five start at 750 - 280 * 4 / 2 = 190 and
  // end at 1310, with gaps of 20 between buttons 260 wide.
  const float first_x = kWindowSize.x * 0.5f - kOfferSpacing * static_cast<float>(offer_count() - 1) * 0.5f;
  for (int i = 0; i < offer_count(); ++i) {
    UIButton& b = UIButton::Create(self, "DealOffer" + std::to_string(i), "",
                                   {first_x + kOfferSpacing * static_cast<float>(i), 300.0f}, kOfferSize,
                                   [this, i] { Tap(i); });
    b.SetLiteral(ItemName(i));
    mOfferButtons.push_back(b.HandleAs<UIButton>());
  }
  UIButton& go = UIButton::Create(self, "DealDeparture", "FirstDeal_Departure", {kWindowSize.x * 0.5f, 560.0f},
                                  {460.0f, 100.0f}, [this] { Close(); });
  mButton = go.HandleAs<UIButton>();
}

void DealOfferWindow::SetBtnText(const std::string& iBase, const std::string& iBonus) {
  mBtnText = iBase;
  mBonusText = iBonus;
  // The label reaches the button only if SetupDeal has already made it.
  if (UIButton* b = mButton.Get()) b->SetLiteral(iBase);
}

bool DealOfferWindow::HasButton() const { return mButton.Get() != nullptr && !mClosed; }

void DealOfferWindow::Tap(int iIndex) {
  if (mClosed || iIndex < 0 || iIndex >= offer_count()) return;
  // The first tap on an offer only focuses it; a second tap on the same one takes it or puts it
  // back. Tapping another offer moves the focus.
  if (mFocus != iIndex) {
    mFocus = iIndex;
    return;
  }
  if (mCbGo) mCbGo(iIndex);
}

void DealOfferWindow::Close() {
  if (mClosed) return;
  // Set before the action runs, so a call to Close from inside it returns at once.
  mClosed = true;
  // Copy first: the action may destroy this window.
  Util::CallBackDone action = mCb;
  // Fetched before the action for the same reason as the copy: afterwards the members may no
  // longer be there to read.
  engine::World& w = world();
  engine::GameObject* self = &object();
  if (action) action();
  w.Destroy(self);
}

void DealOfferWindow::Update() {
  for (int i = 0; i < static_cast<int>(mOfferButtons.size()); ++i) {
    UIButton* b = mOfferButtons[static_cast<size_t>(i)].Get();
    if (b == nullptr) continue;
    const bool taken = mIsTaken && mIsTaken(i);
    std::string text = ItemName(i);
    if (taken) text = "[x] " + text;
    // Added last, so a focused and taken offer reads "> [x] Name".
    if (mFocus == i) text = "> " + text;
    b->SetLiteral(text);
  }
}

void DealOfferWindow::Draw(engine::DrawContext& c) {
  // The eight blanks push the bonus text to 484 below the window's top (28 + 72 + 8 * 48), between
  // the offers and the departure button.
  DrawFlowPanel(c, object().WorldRect(), mTitle, {"", "", "", "", "", "", "", "", mBonusText});
}

}  // namespace alpenglow

/*
 * Runs a list from which one card or none is chosen, and reports the outcome through two
 * callbacks. CreateDialog fills and sorts the list, then shows it if there is a window. Taps come
 * in through the lambdas of OpenList and named choices through Choose, and both end in Pick or
 * Close. A valid Pick goes on into Close, and mClosed makes later calls do nothing.
 */
#include "flow/battle/search_dialog.h"
#include "progress/replay/climb_recorder.h"

#include <algorithm>
#include <cstdlib>

#include "battle/player_status.h"
#include "core/log.h"
#include "data/db.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "ui/binder.h"
#include "ui/deck_view.h"
#include "ui/ui_card_button.h"

namespace alpenglow {

// For a world other than Util::World() the window gets no parent and no visible list, but Choices
// and Choose still work on it.
SearchDialog* SearchDialog::CreateDialog(engine::World& iWorld, Type iType, const PlayerStatus& iStatus, int /*iNum*/,
                                         Util::CallBackCard iCbSetCard, Util::CallBackDone iCbDone) {
  engine::GameObject* parent = Util::World() == &iWorld ? Util::GetModalRoot() : nullptr;
  engine::GameObject& o = iWorld.CreateObject("UI_DeckCards", parent);
  o.SetLocalPosition({160.0f, 90.0f});
  o.SetSize({1600.0f, 900.0f});
  o.SetPivot({0.0f, 0.0f});
  o.AddComponent<Binder>();
  SearchDialog& d = o.AddComponent<SearchDialog>();
  d.mType = iType;
  d.mCbSetCard = std::move(iCbSetCard);
  d.mCbDone = std::move(iCbDone);
  switch (iType) {
    case Type::SearchDeck:
      // This is a copy, so a pick action that changes the deck does not shift the indexes used
      // here.
      d.mCards = iStatus.Deck;
      d.mTitleKey = "View_PickOne";
      d.mButtonKey = "View_NoPick";
      break;
    case Type::SearchUsed:
      d.mCards = iStatus.CardUsed;
      d.mTitleKey = "View_PickOne";
      d.mButtonKey = "View_NoPick";
      break;
    case Type::TrushDeck:
      d.mCards = iStatus.Deck;
      d.mTitleKey = "IntoSack";
      d.mButtonKey = "IntoSack_NoUse";
      break;
  }
  // Indexes refer to this sorted order, not to the pile's: cards of types 5, 2, 5 are listed as 2,
  // 5, 5, and "Pick:0" means the 2.
  std::stable_sort(d.mCards.begin(), d.mCards.end());
  // Only a window shows the list; without one the choices are all there is.
  if (engine::App* app = engine::App::Current(); app != nullptr && !app->headless() && Util::World() == &iWorld) {
    d.OpenList();
  }
  return &d;
}

SearchDialog* SearchDialog::CreateTrushDeck(engine::World& iWorld, PlayerStatus& ioStatus) {
  PlayerStatus* ps = &ioStatus;
  // The action keeps a plain pointer, so ioStatus must still exist when a card is picked.
  return CreateDialog(iWorld, Type::TrushDeck, ioStatus, 0, [ps](Card::Type t) { ps->TrushCard(t); }, {});
}

std::string SearchDialog::title() const { return DB::Text(mTitleKey); }
std::string SearchDialog::button_text() const { return DB::Text(mButtonKey); }

void SearchDialog::Pick(int iIndex) {
  if (mClosed || iIndex < 0 || iIndex >= static_cast<int>(mCards.size())) return;
  // Noted before the action runs, so this pick is recorded ahead of anything the action notes
  // itself.
  ClimbRecorder::Inst().Note(ReplayPlace::Search, "Pick:" + std::to_string(iIndex));
  mPicked = true;
  // Emptying the member before the call means a Pick made from inside the action finds nothing to
  // run again.
  Util::CallBackCard pick = std::move(mCbSetCard);
  mCbSetCard = {};
  if (pick) pick(mCards[static_cast<size_t>(iIndex)]);
  Close();
}

void SearchDialog::Close() {
  if (mClosed) return;
  if (!mPicked) ClimbRecorder::Inst().Note(ReplayPlace::Search, "Close");
  // Set before the list is closed, because the list's close action calls back into this method and
  // must return at the top.
  mClosed = true;
  Util::CallBackDone done = std::move(mCbDone);
  mCbDone = {};
  if (UIDeckCards* list = mList.Get()) {
    list->Close();
    list->object().SetActive(false);
  }
  mList = {};
  engine::GameObject& self = object();
  // The window stops binding at once, so the driver runs again in this frame's later steps.
  self.SetActive(false);
  world().Destroy(&self);
  // The action is a local by now, so running it last needs no member of a window already given to
  // Destroy.
  if (done) done();
}

std::vector<std::string> SearchDialog::Choices() const {
  std::vector<std::string> out;
  if (mClosed) return out;
  for (size_t i = 0; i < mCards.size(); ++i) out.push_back("Pick:" + std::to_string(i));
  out.push_back("Close");
  return out;
}

bool SearchDialog::Choose(const std::string& iName) {
  if (mClosed) return false;
  if (iName == "Close") {
    Close();
    return true;
  }
  if (iName.rfind("Pick:", 0) == 0) {
    const int i = std::atoi(iName.c_str() + 5);
    // Checked here as well as in Pick, which returns nothing: with three cards "Pick:3" must
    // answer false.
    if (i < 0 || i >= static_cast<int>(mCards.size())) return false;
    Pick(i);
    return true;
  }
  Log::Warning("SearchDialog: unknown choice " + iName);
  return false;
}

void SearchDialog::OpenList() {
  UIDeckCards& list = UIDeckCards::Create(world());
  engine::Handle<SearchDialog> self = HandleAs<SearchDialog>();
  // The list is this window's face: a pick there is a pick here, and either side closing closes
  // both (each side runs its actions once).
  list.Open(
      UIDeckCards::Type::View,
      [self](Card::Type t) {
        SearchDialog* d = self.Get();
        if (d == nullptr) return;
        // The list reports a type, not a place. With 2, 5, 5 a tap on either 5 finds index 1,
        // which hands the action the same type.
        const auto it = std::find(d->mCards.begin(), d->mCards.end(), t);
        if (it != d->mCards.end()) d->Pick(static_cast<int>(it - d->mCards.begin()));
      },
      [self] {
        if (SearchDialog* d = self.Get()) d->Close();
      });
  list.SetTitle(mTitleKey);
  list.SetButton(mButtonKey);
  list.Setup(mCards, false);
  // Names for scripts: the listed cards in list order and the button that picks nothing.
  for (size_t i = 0; i < list.cards().size(); ++i) list.cards()[i]->object().SetName("SearchCard" + std::to_string(i));
  if (engine::GameObject* b = list.object().FindChild("Button")) b->SetName("SearchNoPick");
  mList = list.HandleAs<UIDeckCards>();
}

}  // namespace alpenglow

/*
 * Lets the player take one card from a sorted copy of the deck or the used pile, or leave without
 * one. CreateDialog fills the list and keeps two callbacks; a pick runs the card callback and then
 * goes through Close, which runs the done callback, so leaving without a card runs the second
 * alone. Choose maps the names listed by Choices onto the same two methods.
 */
#include "flow/search_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "battle/player_status.h"
#include "core/log.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle_draw.h"
#include "ui/binder.h"

namespace alpenglow {

SearchDialog* SearchDialog::CreateDialog(engine::World& iWorld, Type iType, const PlayerStatus& iStatus, int /*iNum*/,
                                         Util::CallBackCard iCbSetCard, Util::CallBackDone iCbDone) {
  // In a world other than Util's the dialog stands without a parent instead of under the modal
  // root.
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
      d.mCards = iStatus.Deck;
      d.mTitle = DB::Text("View_PickOne");
      d.mButton = DB::Text("View_NoPick");
      break;
    case Type::SearchUsed:
      d.mCards = iStatus.CardUsed;
      d.mTitle = DB::Text("View_PickOne");
      d.mButton = DB::Text("View_NoPick");
      break;
    case Type::TrushDeck:
      d.mCards = iStatus.Deck;
      d.mTitle = DB::Text("IntoSack");
      d.mButton = DB::Text("IntoSack_NoUse");
      break;
  }
  // Indexes given to Pick count in this sorted order, not in that of the player's deck, which
  // stays as it is.
  std::stable_sort(d.mCards.begin(), d.mCards.end());
  return &d;
}

void SearchDialog::Pick(int iIndex) {
  if (mClosed || iIndex < 0 || iIndex >= static_cast<int>(mCards.size())) return;
  // The callback leaves the member before it runs, so a nested Pick from inside it can't hand over
  // a second card.
  Util::CallBackCard pick = std::move(mCbSetCard);
  mCbSetCard = {};
  if (pick) pick(mCards[static_cast<size_t>(iIndex)]);
  Close();
}

void SearchDialog::Close() {
  if (mClosed) return;
  mClosed = true;
  Util::CallBackDone done = std::move(mCbDone);
  mCbDone = {};
  engine::GameObject& self = object();
  // The window stops binding at once, so the driver runs again in this frame's later steps.
  self.SetActive(false);
  // Nothing below touches a member: done was moved to a local, so it can still run once the object
  // is given up for destruction.
  world().Destroy(&self);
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
    if (i < 0 || i >= static_cast<int>(mCards.size())) return false;
    Pick(i);
    return true;
  }
  Log::Warning("SearchDialog: unknown choice " + iName);
  return false;
}

void SearchDialog::Draw(engine::DrawContext& c) {
  std::vector<std::string> lines;
  std::string row;
  for (size_t i = 0; i < mCards.size(); ++i) {
    const MstCardEntity* rec = DB::Card(mCards[i]);
    row += (row.empty() ? "" : "  ") + (rec != nullptr ? rec->GetName() : EnumName(mCards[i]));
    // Six names to a row: with 8 cards, index 5 ends the first row and the other two are added
    // after the loop.
    if (i % 6 == 5) {
      lines.push_back(row);
      row.clear();
    }
  }
  if (!row.empty()) lines.push_back(row);
  lines.push_back(mButton);
  DrawBattlePanel(c, object().WorldRect(), mTitle, lines);
}

}  // namespace alpenglow

/*
 * Passes the rules' numbers, sounds and gear changes to the current FlowPresentation, and opens
 * the windows that gears ask for. Opened windows are remembered by handle, and Dialog and
 * GiftWindow search those lists for one still open, which is what Waiting relies on.
 */
#include "flow/deal_camp_rules_view.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "flow/battle/search_dialog.h"
#include "flow/flow_presentation.h"
#include "flow/reward/ui_win.h"

namespace alpenglow {

void DealCampRulesView::FloatingNumber(EffectiveType kind, int value, float scale, ViewTarget target) {
  FlowPresentation::Current().effects->FloatingNumber(kind, value, scale, target == ViewTarget::Mountain);
}

void DealCampRulesView::PlaySound(std::string_view cue) { FlowPresentation::Current().sound->PlaySe(std::string(cue)); }

void DealCampRulesView::GearAdded(Gear::Type, Vector3f) { FlowPresentation::Current().panels->PlayerGears(); }

void DealCampRulesView::OpenTrushDeck(PlayerStatus& status) {
  mDialogs.push_back(SearchDialog::CreateTrushDeck(mScene.world(), status)->HandleAs<SearchDialog>());
}

void DealCampRulesView::OpenFriendGift(const std::vector<Card::Type>& cards) {
  if (UIWin* w = UIWin::Create(mScene.world())) {
    w->SetupFriend(cards);
    mGifts.push_back(w->HandleAs<UIWin>());
  }
}

SearchDialog* DealCampRulesView::Dialog() const {
  // Entries are not removed when a window closes, so the search runs from the newest back and
  // skips dead handles and closed dialogs.
  for (auto it = mDialogs.rbegin(); it != mDialogs.rend(); ++it) {
    if (SearchDialog* d = it->Get(); d != nullptr && !d->closed()) return d;
  }
  return nullptr;
}

UIWin* DealCampRulesView::GiftWindow() const {
  for (auto it = mGifts.rbegin(); it != mGifts.rend(); ++it) {
    // A window already marked for destruction counts as gone, even while its handle still
    // resolves.
    if (UIWin* w = it->Get(); w != nullptr && !w->IsDone && !w->object().destroy_pending()) return w;
  }
  return nullptr;
}

}  // namespace alpenglow

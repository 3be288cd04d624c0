/*
 * Turns the rules' callbacks into calls on the presentation's effects, sound, stage and panels,
 * and into windows of the battle. The presentation is looked up anew on each call, so one that was
 * replaced meanwhile is used at once. The two window callbacks store a handle in the battle, whose
 * NothingOpen reads it before running through waits.
 */
#include "flow/battle/battle_rules_view.h"

#include "battle/player_status.h"
#include "data/gear_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "flow/battle/search_dialog.h"
#include "flow/reward/ui_win.h"

namespace alpenglow {

void BattleRulesView::FloatingNumber(EffectiveType kind, int value, float scale, ViewTarget target) {
  FlowPresentation::Current().effects->FloatingNumber(kind, value, scale, target == ViewTarget::Mountain);
}

void BattleRulesView::PlaySound(std::string_view cue) { FlowPresentation::Current().sound->PlaySe(std::string(cue)); }

void BattleRulesView::MountainAnimation(std::string_view name) { FlowPresentation::Current().stage->MountainAnimation(name); }

// The gear and its origin are not used: the whole gear panel is refreshed instead.
void BattleRulesView::GearAdded(Gear::Type, Vector3f) { FlowPresentation::Current().panels->PlayerGears(); }

void BattleRulesView::OpenTrushDeck(PlayerStatus& status) {
  // The deck list binds input: the battle waits until a card was removed or the list closed.
  mBattle.mDialog = SearchDialog::CreateTrushDeck(mBattle.world(), status)->HandleAs<SearchDialog>();
}

void BattleRulesView::OpenFriendGift(const std::vector<Card::Type>& cards) {
  // When no window can be created the gift is dropped from view and mGift keeps its former value.
  if (UIWin* w = UIWin::Create(mBattle.world())) {
    w->SetupFriend(cards);
    mBattle.mGift = w->HandleAs<UIWin>();
  }
}

void BattleRulesView::AutoGearBuilt(AutoGearType type) {
  FlowPresentation::Current().stage->AutoGear("Built", type);
  FlowPresentation::Current().sound->PlaySe("SE2_AGUp");
}
void BattleRulesView::AutoGearReleased(AutoGearType type) {
  FlowPresentation::Current().stage->AutoGear("Released", type);
  FlowPresentation::Current().sound->PlaySe("SE2_AGBack");
}
void BattleRulesView::AutoGearsCleared() { FlowPresentation::Current().stage->AutoGear("Cleared", AutoGearType::None); }
void BattleRulesView::AutoGearTurn() { FlowPresentation::Current().stage->AutoGear("Turn", AutoGearType::None); }
// Only the count reaches the stage; the attack value is left out.
void BattleRulesView::StonesThrown(int count, int) { FlowPresentation::Current().stage->StonesThrown(count); }

}  // namespace alpenglow

#pragma once
// The rules' view of the deal and the camp scenes. A gear gained there acts as it does in a
// battle: the card removal gear opens the deck list (a pick removes that card from the deck for
// the rest of the climb) and the companion's gift opens the gift window. The scene keeps this
// view and waits while one of those windows is open (`Waiting`); the numbers and sounds of the
// rules go to the presentation as in a battle.
//
// Players without a pointer answer the open window through its own `Choices()`/`Choose`:
// `Dialog()` and `GiftWindow()` name it (the newest one when a deal's gears opened several).
#include <vector>

#include "battle/rules_view.h"
#include "engine/handle.h"

namespace alpenglow {

namespace engine {
class Component;
}
class SearchDialog;
class UIWin;

class DealCampRulesView : public RulesView {
 public:
  // iScene: the scene's driver; the windows open in its world.
  explicit DealCampRulesView(engine::Component& iScene) : mScene(iScene) {}

  void FloatingNumber(EffectiveType kind, int value, float scale, ViewTarget target) override;
  void PlaySound(std::string_view cue) override;
  void GearAdded(Gear::Type type, Vector3f from) override;
  void OpenTrushDeck(PlayerStatus& status) override;
  void OpenFriendGift(const std::vector<Card::Type>& cards) override;

  // The open deck list / gift window, or null.
  SearchDialog* Dialog() const;
  UIWin* GiftWindow() const;
  // A window a gear opened is still open: the scene does not go on yet.
  bool Waiting() const { return Dialog() != nullptr || GiftWindow() != nullptr; }

 private:
  engine::Component& mScene;
  std::vector<engine::Handle<SearchDialog>> mDialogs;
  std::vector<engine::Handle<UIWin>> mGifts;
};

}  // namespace alpenglow

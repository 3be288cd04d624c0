#pragma once
// Keys for the hand: the number keys 1 to 9 tap the card shown at that place, counted left to
// right among the cards on screen (the first press selects it and shows its help, the second
// plays it); the arrow keys move the selection; Enter or Space plays the selected card; Escape
// puts the selection back and closes the help.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class UICardButton;

class UICardHandKeys : public engine::Component {
 public:
  void SetHand(const std::vector<UICardButton*>& iCards);
  // The selected card (first tap given), or null.
  UICardButton* Selected() const;
  // The cards on screen that take input, in hand order.
  std::vector<UICardButton*> Shown() const;

 protected:
  void Update() override;

 private:
  std::vector<engine::Handle<UICardButton>> hand_;
};

}  // namespace alpenglow

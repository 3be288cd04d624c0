#include "ui/card_hand_keys.h"

#include <string>

#include "engine/input_state.h"
#include "shell/util.h"
#include "ui/ui_card_button.h"

namespace alpenglow {

void UICardHandKeys::SetHand(const std::vector<UICardButton*>& iCards) {
  hand_.clear();
  for (UICardButton* c : iCards) hand_.push_back(c->HandleAs<UICardButton>());
}

UICardButton* UICardHandKeys::Selected() const {
  for (const auto& h : hand_) {
    UICardButton* c = h.Get();
    if (c != nullptr && c->flags().Clicked) return c;
  }
  return nullptr;
}

void UICardHandKeys::Update() {
  if (Util::IsModal()) return;  // a list or dialog has the keys
  const engine::InputState& in = input();
  for (size_t i = 0; i < hand_.size() && i < 9; ++i) {
    if (!in.key_down(std::to_string(i + 1)) && !in.key_down("Keypad " + std::to_string(i + 1))) continue;
    if (UICardButton* c = hand_[i].Get(); c != nullptr && c->accepts_input()) c->Tap();
    return;
  }
  if (in.key_down("Return") || in.key_down("Space") || in.key_down("Keypad Enter")) {
    if (UICardButton* c = Selected()) c->Tap();
  }
}

}  // namespace alpenglow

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
  // The arrow keys walk the selection along the hand.
  const int step = in.key_down("Left") ? -1 : (in.key_down("Right") ? 1 : 0);
  if (step != 0 && !hand_.empty()) {
    int at = -1;
    for (size_t i = 0; i < hand_.size(); ++i) {
      if (hand_[i].Get() == Selected()) at = static_cast<int>(i);
    }
    const int n = static_cast<int>(hand_.size());
    int next = at < 0 ? (step > 0 ? 0 : n - 1) : at + step;
    // Skip cards that left the hand.
    while (next >= 0 && next < n && (hand_[static_cast<size_t>(next)].Get() == nullptr || !hand_[static_cast<size_t>(next)]->accepts_input())) next += step;
    if (next >= 0 && next < n && next != at) hand_[static_cast<size_t>(next)]->Tap();
    return;
  }
  if (in.key_down("Return") || in.key_down("Space") || in.key_down("Keypad Enter")) {
    if (UICardButton* c = Selected()) c->Tap();
  }
}

}  // namespace alpenglow

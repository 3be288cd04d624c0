#include "ui/card_hand_keys.h"

#include <string>

#include "engine/game_object.h"
#include "engine/input_state.h"
#include "shell/util.h"
#include "ui/hover_help_system.h"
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

std::vector<UICardButton*> UICardHandKeys::Shown() const {
  std::vector<UICardButton*> out;
  for (const auto& h : hand_) {
    UICardButton* c = h.Get();
    if (c != nullptr && c->object().active_in_hierarchy() && c->accepts_input()) out.push_back(c);
  }
  return out;
}

void UICardHandKeys::Update() {
  if (Util::IsModal()) return;  // a list or dialog has the keys
  const engine::InputState& in = input();
  // Keys count the cards as the player sees them, left to right: a used item's empty slot is
  // not one of them.
  const std::vector<UICardButton*> shown = Shown();
  // Escape steps back: the selected card goes down and any help (a card's, the companion's)
  // closes.
  if (in.key_down("Escape")) {
    if (UICardButton* c = Selected()) c->LoseFocus();
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
    return;
  }
  for (size_t i = 0; i < 9; ++i) {
    if (!in.key_down(std::to_string(i + 1)) && !in.key_down("Keypad " + std::to_string(i + 1))) continue;
    if (i < shown.size()) shown[i]->Tap();
    return;
  }
  // The arrow keys walk the selection along the shown cards.
  const int step = in.key_down("Left") ? -1 : (in.key_down("Right") ? 1 : 0);
  if (step != 0 && !shown.empty()) {
    const UICardButton* selected = Selected();
    const int n = static_cast<int>(shown.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
      if (shown[static_cast<size_t>(i)] == selected) at = i;
    }
    const int next = at < 0 ? (step > 0 ? 0 : n - 1) : at + step;
    if (next >= 0 && next < n && next != at) shown[static_cast<size_t>(next)]->Tap();
    return;
  }
  if (in.key_down("Return") || in.key_down("Space") || in.key_down("Keypad Enter")) {
    if (UICardButton* c = Selected()) c->Tap();
  }
}

}  // namespace alpenglow

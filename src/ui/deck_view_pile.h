#pragma once
// A pile on the battle screen ("UI_Deck", "UI_Used", "UI_Trash"): a small stack with its count.
// Flying cards aim at it; a tap opens its list.
#include <vector>

#include "data/enum_decls.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "ui/touch_input_tap.h"

namespace alpenglow {

class PlayerStatus;

class UIDeckPile : public engine::Component {
 public:
  enum class Kind { Deck, Used, Trash };
  static UIDeckPile& Create(engine::GameObject& parent, Kind iKind, engine::Vec2 iPosition);
  void SetStatus(PlayerStatus* iStatus) { status_ = iStatus; }
  int count() const;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  const std::vector<Card::Type>* Pile() const;

  Kind kind_ = Kind::Deck;
  PlayerStatus* status_ = nullptr;
  UITapDetector tap_;
};

}  // namespace alpenglow

#pragma once
// The auto gears standing in the battle, oldest first, as a row of icons above the climber's
// panel: each shows its kind and its counter, and explains itself on a tap. The row follows the
// driver's auto gear calls ("Built", "Released", "Cleared", "Back"; "Turn" needs nothing here,
// the counters follow the climber's).
#include <string_view>
#include <vector>

#include "data/gear_enums.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

class BattleAutoGearView : public engine::Component {
 public:
  static constexpr engine::Vec2 kFirst{60.0f, 420.0f};
  static constexpr float kStep = 76.0f;

  static BattleAutoGearView& Create(engine::GameObject& parent);
  void Call(std::string_view iWhat, AutoGearType iType);

  int size() const { return static_cast<int>(mIcons.size()); }
  // The kind shown at a place in the row.
  AutoGearType TypeAt(int i) const;

 private:
  struct Icon {
    engine::Handle<engine::GameObject> object;
    AutoGearType type = AutoGearType::None;
  };
  void Add(AutoGearType iType);
  void RemoveOldest();
  void Clear();
  void Relayout();

  std::vector<Icon> mIcons;
};

// One icon: a disc with the kind's picture; the counter badge is its child.
class BattleAutoGearIcon : public engine::Component {
 public:
  AutoGearType Type = AutoGearType::None;
  void Draw(engine::DrawContext& context) override;
};

}  // namespace alpenglow

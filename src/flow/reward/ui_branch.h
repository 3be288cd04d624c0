#pragma once
// The route branch window: the normal route, or the hard route that promises a gear. A route is
// decided by tapping its button twice; tapping the other button moves the selection. It lies
// under the interface root and carries no Binder: the battle keeps running and polls `IsDone`
// (see Util::IsModal).
//
// Choices without a pointer: "Normal" and "Hard" (each a double tap).
#include <string>
#include <vector>

#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

namespace engine {
class World;
}
class UIButton;

class UIBranch : public engine::Component {
 public:
  enum class State { None = 0, Select = 1, Done = 2 };

  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_Branch";

  // A new window under the interface root (a root of its own when the scene has none).
  static UIBranch* Create(engine::World& iWorld);

  // Shows the promised gear; nothing selected, `Decided` Normal.
  void Setup(Gear::Type iGear);
  void DecideNormal() { Selected(RouteDifficulty::Normal); }
  void DecideHard() { Selected(RouteDifficulty::Hard); }

  bool IsDone() const { return mState == State::Done; }
  RouteDifficulty Decided = RouteDifficulty::Normal;

  State state() const { return mState; }
  Gear::Type gear() const { return mGear; }
  bool IsSelected() const { return _isSelected; }
  RouteDifficulty SelectedRoute() const { return _selectedRoute; }
  // Where the highlight frame stands (the selected button's position in the window).
  engine::Vec2 TargetPosition() const { return mTargetPos; }

  std::vector<std::string> Choices() const;
  bool Choose(const std::string& iName);

  void Draw(engine::DrawContext& context) override;

 private:
  void Selected(RouteDifficulty iDifficulty);

  State mState = State::None;
  Gear::Type mGear = Gear::Type::None;
  bool _isSelected = false;
  bool mHasView = false;  // the view paints the window
  RouteDifficulty _selectedRoute = RouteDifficulty::Normal;
  engine::Vec2 mTargetPos;
  engine::Handle<UIButton> mNormal;
  engine::Handle<UIButton> mHard;
};

}  // namespace alpenglow

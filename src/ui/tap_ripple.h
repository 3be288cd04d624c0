#pragma once
// A soft ring where every pointer press lands, in every scene, so the player sees a tap arrive
// even where it does nothing. It lives with the persistent objects and draws above everything.
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace alpenglow {

class UITapRipple : public engine::Component {
 public:
  static UITapRipple& CreatePersistent(engine::World& world);

  static constexpr float kSeconds = 0.35f;  // how long a ring spreads and fades
  static constexpr size_t kMost = 8;        // rings at once (a frantic tapper adds no more)

  size_t size() const { return rings_.size(); }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  struct Ring {
    engine::Vec2 at;
    float age = 0.0f;
  };
  std::vector<Ring> rings_;
};

}  // namespace alpenglow

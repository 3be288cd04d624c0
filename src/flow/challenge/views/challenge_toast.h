#pragma once
// The announcement of a newly opened challenge level ("Challenge_Opened" with the level): it
// slides in from its hidden place, waits, and slides back out. One per scene that opens levels
// (the world map, the result screen). On screen: a badge with the level, the news and the
// level's name, above the result's windows (not while the settings window is open).
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/tween.h"
#include "ui/text_ref.h"

namespace alpenglow {

namespace engine {
class World;
}

class UIChallengeToast : public engine::Component {
 public:
  static UIChallengeToast* Inst();
  // A toast under the interface root (or a root of its own when the scene has none).
  static UIChallengeToast* Create(engine::World& iWorld);
  // Shows iValue on the scene's toast, making one first when the scene has none.
  static void ShowIn(engine::World& iWorld, int iValue);

  // Stops a running announcement and starts a new one for level iValue.
  void Show(int iValue);
  bool showing() const;
  // Both in the language of the moment (looked up each time, so a switch shows at once).
  std::string Message() const { return mMessage.Get(); }
  // The opened level's name (its help entry), "" without one.
  std::string LevelName() const;
  int value() const { return mValue; }

  float _alphaDuration = 0.25f;
  float _moveDuration = 0.4f;
  float _waitTimeFirst = 0.5f;
  float _waitTimeShow = 2.5f;
  engine::Vec2 _hideOffset{0.0f, -220.0f};

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  TextRef mMessage;
  int mValue = 0;
  engine::Vec2 _baseLocalPos;
  engine::TweenHandle _sequence;
};

}  // namespace alpenglow

#pragma once
// The area caption of a new round ("～ mountain　station ～"): a ribbon under the mountain's panel
// that fades in, stays a moment and fades out.
#include <string>

#include "engine/component.h"

namespace alpenglow {

class BattleCaptionView : public engine::Component {
 public:
  static constexpr float kFadeIn = 0.4f;
  static constexpr float kHold = 2.2f;
  static constexpr float kFadeOut = 0.6f;

  static BattleCaptionView& Create(engine::GameObject& parent);
  void Show(const std::string& iText);

  const std::string& text() const { return mText; }
  // The caption's opacity now (0 once it is gone).
  float Opacity() const;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  std::string mText;
  float mClock = -1.0f;
};

}  // namespace alpenglow

#pragma once
// Fades a group of interface elements in when it first appears: every text and image below it
// starts transparent and reaches its own opacity after `FadeinTime`; a click shows all at once.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

namespace engine {
class TextView;
class ImageView;
}  // namespace engine

class UIFader : public engine::Component {
 public:
  explicit UIFader(float fadein_time) : FadeinTime(fadein_time) {}
  float FadeinTime;
  float mElapsed = 0.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct SColorFade {
    engine::Handle<engine::TextView> RefText;
    engine::Handle<engine::ImageView> RefImage;
    float To = 1.0f;
  };
  void Apply(float t);
  std::vector<SColorFade> mList;
};

}  // namespace alpenglow

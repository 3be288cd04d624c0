#pragma once
// A plain touchable area: a tap on it takes the touch focus (every card and gear forgets its
// first tap) and, for a clearing area such as the empty screen behind the hand, closes the help.
#include "engine/component.h"
#include "ui/touch_input_tap.h"

namespace alpenglow {

class TouchInputItem : public engine::Component {
 public:
  bool IsClearArea = false;
  int id() const { return id_; }
  void OnTap();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int id_ = 0;
  UITapDetector tap_;
};

}  // namespace alpenglow

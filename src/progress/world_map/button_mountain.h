#pragma once
// A mountain's button on the world map: it stands over the mountain on screen, explains the
// mountain in the hover help while the pointer rests on it (name, height and difficulty marks;
// the description), shows a mark once the mountain is cleared, and a tap chooses the mountain
// (the hover help closes and a step puff shows at the pointer). Its object is named label + "UI".
#include <string>

#include "data/records.h"
#include "engine/component.h"
#include "ui/touch_input_tap.h"

namespace alpenglow {

class ButtonMountain : public engine::Component {
 public:
  static constexpr float kWidth = 150.0f;
  static constexpr float kHeight = 150.0f;

  void Setup(const MstMountainEntity& iMountain);
  // Refreshes the help texts and the cleared mark.
  void Setup();

  const MstMountainEntity* mountain() const { return _mst; }
  const std::string& help_title() const { return help_title_; }
  const std::string& help_body() const { return help_body_; }
  bool Cleared() const { return cleared_; }
  bool hovered() const { return hovered_; }
  // What a tap does (also for keys and scripts).
  void OnTap();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowHelp();

  const MstMountainEntity* _mst = nullptr;
  std::string help_title_;
  std::string help_body_;
  bool cleared_ = false;
  bool hovered_ = false;
  bool help_shown_ = false;
  UITapDetector tap_;
};

}  // namespace alpenglow

#pragma once
// Alt+Enter and F11 switch between full screen and a window, anywhere in the game. The choice
// is stored as the settings window's full-screen switch stores it (written into the save's
// settings and saved); with the settings window open it is that window's switch that turns.
// Where the settings do not decide the window (--window), the window changes for this run only.
#include "engine/component.h"

namespace alpenglow {

class ScreenModeKeys : public engine::Component {
 public:
  static ScreenModeKeys& CreatePersistent(engine::World& world);
  // What the keys do.
  static void Toggle();

 protected:
  void Update() override;
};

}  // namespace alpenglow

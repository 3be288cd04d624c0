#pragma once
// The way into and out of the music room: the world map's button asks "ConfirmMusicRoom" and
// wipes to the room; `ExitWipe` fades the music and wind out over 1 s with the picture going
// white, then changes the scene 125 ms after the fade.
#include "shell/util.h"

namespace alpenglow {

class UIMusicRoom {
 public:
  static constexpr float kWipeTime = 1.0f;
  static constexpr float kAfterWipe = 0.125f;
  // Only on the world map: asks first, then goes.
  static void CallSceneToMusicRoom();
  static void ExitWipe(Util::Scenes iExitScene);
  // Asks "ConfirmMusicRoomExit", then leaves the room for the world map.
  static void AskExit();
};

}  // namespace alpenglow

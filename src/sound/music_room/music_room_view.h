#pragma once
// The music room's interface in our paper style: a panel with the room's name, the track list
// (a drop-down: the chosen entry, and a sheet of every entry when opened), the now-playing line,
// the buttons (previous, play, stop, next, repeat) with icons drawn in code, the battle music
// selector and the way back to the map.
#include <functional>
#include <string>

#include "engine/component.h"

namespace alpenglow {

class UIMusicPlayer;

namespace engine {
class World;
}

// A tappable line of text (list entries and the drop-down's head).
class MusicListEntry : public engine::Component {
 public:
  std::function<std::string()> text;
  std::function<bool()> chosen;
  std::function<void()> on_tap;
  int size = 26;
  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  bool pressed_ = false;
  bool hover_ = false;
};

// The icon over one of the player's buttons; `lit` tells whether it shows its active picture.
class MusicIcon : public engine::Component {
 public:
  enum class Kind { Prev, Play, Stop, Next, Loop };
  Kind kind = Kind::Play;
  std::function<int()> sprite;  // the picture shown (play/stop: 0 or 1; repeat: the mode)
  void Draw(engine::DrawContext& context) override;
};

// Builds the interface under the scene's interface root; the player drives it.
void BuildMusicRoomView(engine::World& iWorld, UIMusicPlayer& iPlayer);

}  // namespace alpenglow

#pragma once
// Scripted input: a list of taps, holds, key presses and waits played into an InputState, so
// tests and CI can drive scenes without a person. Advance() is called once a frame before the
// update steps. A tap presses in one frame and releases in the next.
//
// Text form, one command a line ('#' starts a comment):
//   tap X Y          press at (X, Y) in the reference layout, release the next frame
//   hold X Y SECS    press at (X, Y), release after SECS seconds
//   press X Y        press and keep holding          release      let go
//   move X Y         move the pointer                 key NAME     tap a key ("Space", "Return")
//   wait SECS        wait game time                   frames N     wait N frames
//   text STRING      type text                        quit         ask the game to quit
//   pad BUTTON       tap a pad button through the pad bindings, release the next frame
//                    (a b x y start back left right up down lshoulder rshoulder)
// Other verbs go to handlers registered with SetVerb (the game adds "screenshot" this way).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gamepad.h"
#include "engine/geometry.h"
#include "engine/input_state.h"

namespace alpenglow::engine {

class ScriptPlayer {
 public:
  using VerbHandler = std::function<void(const std::vector<std::string>& args)>;

  ScriptPlayer& Tap(Vec2 point);
  ScriptPlayer& Hold(Vec2 point, float seconds);
  ScriptPlayer& Press(Vec2 point);
  ScriptPlayer& Release();
  ScriptPlayer& Move(Vec2 point);
  ScriptPlayer& PressKey(std::string_view key_name);
  // Presses as pad kScriptPad, so the button's key goes down too; released the next frame.
  ScriptPlayer& PressPad(PadButton button);
  ScriptPlayer& Type(std::string text);
  ScriptPlayer& Wait(float seconds);
  ScriptPlayer& WaitFrames(int frames);
  ScriptPlayer& Call(std::function<void()> action);
  ScriptPlayer& Quit();

  // Appends the commands of a script text; on a bad line logs it (with its number), appends
  // nothing of the text and returns false.
  bool Load(std::string_view script_text);
  void SetVerb(std::string verb, VerbHandler handler);

  // Plays commands until the next wait, using up `frame_delta` seconds of any running wait.
  void Advance(float frame_delta, InputState& input);
  bool finished() const { return commands_.empty() && wait_left_ <= 0.0f && frames_left_ <= 0; }
  void Clear();

 private:
  struct Command {
    enum class Kind { Move, Press, Release, KeyPress, KeyRelease, PadPress, PadRelease, Text, Wait, Frames, Call, Quit } kind;
    Vec2 point;
    float seconds = 0.0f;
    int frames = 0;
    Key key = Key::Unknown;
    PadButton button = PadButton::A;
    std::string text;
    std::function<void()> action;
  };
  bool ParseLine(const std::vector<std::string>& words, std::vector<Command>& out) const;

  std::deque<Command> commands_;
  std::map<std::string, VerbHandler, std::less<>> verbs_;
  float wait_left_ = 0.0f;
  int frames_left_ = 0;
};

}  // namespace alpenglow::engine

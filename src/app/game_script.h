#pragma once
// Scripts in the game's own terms, on top of the engine's scripted input: besides taps, keys and
// waits (handed to the engine), a step can wait for a scene or an element, tap an element by its
// name or by the text key it shows, and take a screenshot.
//
//   scene NAME [SECS]      wait until NAME is the running scene (give up after SECS, default 30)
//   element NAME [SECS]    wait until an active object named NAME (or a button showing key NAME) can
//                          be tapped: on screen and no longer moving; "HandCard:FWalk" is the
//                          card FWalk among the cards named HandCard0, HandCard1...
//   tap NAME               tap the middle of that object (a name or a button's text key)
//   screenshot FILE        write a PNG of the next frame drawn
//   bot NAME [SECS]        a bot ("greedy" or "random") answers every open choice of the climb,
//                          at most once every SECS of game time (default 0.5) so each screen shows;
//                          it plays on while later steps wait. `bot off` stops it; `bot pages`
//                          turns only the battle's tutorial pages.
//   anything else          an engine step: tap X Y, hold X Y SECS, press X Y, release, move X Y,
//                          key NAME, wait SECS, frames N, text STRING, quit
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

namespace engine {
class App;
class GameObject;
class World;
}  // namespace engine

class SimBot;
class SimAnswerer;

class GameScript {
 public:
  GameScript();
  ~GameScript();
  // Reads a script; false with `error` naming the line for a step it does not know.
  bool Load(std::string_view text, std::string& error);
  // Once before every frame: feeds steps until one has to wait.
  void BeforeFrame(engine::App& app);
  bool finished() const { return next_ >= lines_.size() && !waiting_; }
  // A wait that ran out of time; the game stops with an error then.
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }

  // The object a script names: an active object of that name, else a button showing that key.
  static engine::GameObject* FindElement(engine::World& world, const std::string& name);

 private:
  struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::string text;
  };
  bool Waiting(engine::App& app);
  void RunBot(engine::App& app);
  void StepUntilWait(engine::App& app);

  std::vector<Line> lines_;
  size_t next_ = 0;
  bool waiting_ = false;
  std::string wait_kind_, wait_name_;
  double wait_until_ = 0.0;
  engine::Handle<engine::GameObject> wait_seen_;  // what an element wait saw last, and where
  engine::Rect wait_rect_;
  bool failed_ = false;
  std::string failure_;

  std::unique_ptr<SimBot> bot_;
  std::unique_ptr<SimAnswerer> answerer_;
  bool bot_pages_only_ = false;
  double bot_pause_ = 0.5;
  double bot_next_ = 0.0;
};

}  // namespace alpenglow

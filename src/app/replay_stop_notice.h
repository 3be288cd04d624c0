#pragma once
// The notice a replay that stopped matching the game leaves on the screen: what happened, in the
// player's language, and the choice it could not give (the same words as the log's line). It
// darkens what lies below and takes its taps, so nothing is chosen under it; it goes with the
// scene, when the game stops or the watch ends.
#include <string>

#include "engine/component.h"

namespace alpenglow {

namespace engine {
class World;
}
struct ReplayStop;

class UIReplayStopNotice : public engine::Component {
 public:
  static UIReplayStopNotice& Create(engine::World& iWorld, const ReplayStop& iStop);

  // The text key of the body ("Replay_Stuck" or "Replay_EndedEarly") and the body as shown.
  const std::string& body_key() const { return body_key_; }
  const std::string& body() const { return body_; }

  void Draw(engine::DrawContext& context) override;

 private:
  std::string body_key_;
  std::string body_;
  std::string detail_;
};

}  // namespace alpenglow

#pragma once
// A person on the stage: the climber (summer or winter clothes) or the companion. It moves
// along the ground with the climber's movement rules, plays named animation states and draws
// itself. The companion follows the climber and answers the director's reactions.
#include <functional>
#include <string_view>

#include "presentation/animator.h"
#include "presentation/climber_motion.h"
#include "presentation/figure_animator.h"
#include "presentation/figure_painter.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

struct StageProjection;

class StageCharacter : public CompanionReactions {
 public:
  enum class Kind { Climber, Companion };

  StageCharacter(Kind kind, bool winter);

  Kind kind() const { return kind_; }
  FigureAnimator& animator() { return animator_; }
  const FigureAnimator& animator() const { return animator_; }
  Player& motion() { return motion_; }
  const Player& motion() const { return motion_; }
  const FigureLook& look() const { return look_; }

  // Blends to a named state over the usual 0.15 s.
  void Play(std::string_view state);
  // Starts a move; the matching gait plays (the director may replace it with the card's motion).
  void Move(Player::MoveType mv);
  void Stop();
  void ForceMove(Vec3 position) { motion_.ForceMove(position); }
  Vec3 position() const { return motion_.position(); }
  Vec3 Center() const { return motion_.Center(); }

  // The companion keeps this far behind its leader.
  float FollowDistance = 1.35f;
  // One frame; `leader` is the climber for the companion (null for the climber).
  void Update(float dt, const StageCharacter* leader);
  void Draw(engine::Renderer& r, const StageProjection& view, engine::Color light) const;

  // The companion's reactions to the director.
  void FriendAnime() override { Play("Jump"); }
  void ThanksAnime() override { Play("Talk"); }
  void AleAnime() override { Play("Clear2"); }
  void Clear() override { Play("Clear"); }
  void GiveUp() override { Play("GiveUp2"); }
  void CreateGearAnime() override { Play("JoyCamp"); }

 private:
  bool InLocomotion() const;
  void Follow(float dt, const StageCharacter& leader);

  Kind kind_;
  FigureLook look_;
  FigureAnimator animator_;
  Player motion_;
  float follow_speed_ = 0.0f;
};

}  // namespace alpenglow::presentation

#pragma once
// The stone bucket that follows the climber and the stones thrown into it. A stone is credited
// when it lands (the landing callback runs once per stone); LandAllNow credits every stone
// still in the air at once, so a scene change never loses stones.
#include <functional>
#include <vector>

#include "engine/color.h"
#include "presentation/vec3.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

struct StageProjection;

class StoneBucket {
 public:
  struct Stone {
    Vec3 p;
    Vec3 v;
    float spin = 0.0f;
    float angle = 0.0f;
    float age = 0.0f;
    float jump_at = 0.0f;   // tumbling ends, the arc to the bucket begins
    float arc_height = 0.8f;
    Vec3 arc_from;
    float arc_started = -1.0f;
    float size = 0.06f;
  };

  static constexpr float kArcSeconds = 0.55f;
  static constexpr int kMaxStones = 1000;  // per throw
  float FollowOffsetX = -0.62f;            // behind the climber, before the companion
  float FollowRate = 3.0f;

  using Random = std::function<float(float min, float max)>;
  using Ground = std::function<float(float x)>;

  void SetRandom(Random random) { random_ = std::move(random); }
  void SetGround(Ground ground) { ground_ = std::move(ground); }
  // Called once for every stone that lands (the pool grows, "IntoTheBucket" plays).
  void SetOnLand(std::function<void()> on_land) { on_land_ = std::move(on_land); }

  // Throws n stones (at most kMaxStones) from the mountain; atk makes them fly harder.
  void Throw(int n, Vec3 from, int atk);
  // Credits every stone still in flight now.
  int LandAllNow();
  // Puts the bucket at a place at once (a round's start).
  void ForcePlace(Vec3 p) { position_ = p; }
  void Update(float dt, Vec3 climber);
  void Draw(engine::Renderer& r, const StageProjection& view, engine::Color light) const;

  Vec3 position() const { return position_; }
  size_t in_flight() const { return stones_.size(); }
  int landed() const { return landed_; }
  void ClearLanded() { landed_ = 0; }

  static float PowerFactor(int atk);

 private:
  float Rand(float min, float max) const { return random_ ? random_(min, max) : 0.5f * (min + max); }
  float GroundAt(float x) const { return ground_ ? ground_(x) : 0.0f; }

  std::vector<Stone> stones_;
  Vec3 position_;
  int landed_ = 0;
  Random random_;
  Ground ground_;
  std::function<void()> on_land_;
};

}  // namespace alpenglow::presentation

#pragma once
// One of the two small figures on the world map: it walks a path of points at a constant speed,
// stays on the ground, turns towards where it goes and switches between standing, running and a
// start pose; or it jumps to a landing point (a mountain abroad). The driver gives the paths.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/figure_animator.h"
#include "presentation/vec3.h"

namespace alpenglow::world_map {

using presentation::Vec3;

class WorldMapCharacter {
 public:
  enum class State { Stop = 0, Walk = 1, Start = 2 };
  // The animation of each state.
  static const char* StateAnimation(State iState);

  // One segment of a path on the ground plane (x and z).
  struct tagRoute {
    float startX = 0.0f, startZ = 0.0f;
    float dirX = 0.0f, dirZ = -1.0f;
    float dist = 0.0f;
  };
  struct RouteInterpolator {
    std::vector<tagRoute> routes;
    float distance = 0.0f;
    // The point at distance d along the path (height 0).
    Vec3 PointAt(float d) const;
  };
  static RouteInterpolator BuildRoute(const std::vector<Vec3>& iPoints);

  // The ground's height under a point of the map; none where there is no ground.
  using GroundQuery = std::function<std::optional<float>(float x, float z)>;

  WorldMapCharacter();

  void Setup();
  void SetMoveTo(std::vector<Vec3> iList, float iWait);
  void SetJumpTo(Vec3 iLandPos, float iDelay);
  void ForceEndPos();
  void SetStart();
  void Ready() { CrossFade("GameStart"); }
  void Item() { CrossFade("Item"); }
  void Jump() { CrossFade("Jump"); }
  void Land() { CrossFade("Land"); }

  // One frame: the walk and the jump.
  void Update(float dt);

  float MoveSpeed = 2.0f;
  float TargetOffset = 1.0f;
  float SEStepCycle = 0.3f;
  float _eulerInterpolate = 3.0f;

  State state() const { return mState; }
  Vec3 position() const { return position_; }
  void SetPosition(Vec3 p) { position_ = p; }
  float heading() const { return heading_; }  // degrees about the vertical axis; 0 faces the camera
  bool model_visible() const { return model_visible_; }
  bool visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool walking() const { return route_.has_value(); }
  bool jumping() const { return jump_.has_value(); }
  float walk_time() const { return m_elapsed_decide; }
  presentation::FigureAnimator& animator() { return animator_; }
  const presentation::FigureAnimator& animator() const { return animator_; }
  void SetGround(GroundQuery iGround) { ground_ = std::move(iGround); }

 private:
  void SetState(State s);
  void CrossFade(std::string_view anim);
  void Walk(float dt);
  void StepJump(float dt);
  Vec3 OnGround(Vec3 p) const;

  presentation::FigureAnimator animator_;
  GroundQuery ground_;
  State mState = State::Stop;
  bool state_set_ = false;
  Vec3 position_;
  float heading_ = 0.0f;
  bool model_visible_ = true;
  bool visible_ = true;
  float m_elapsed_decide = 0.0f;
  std::optional<RouteInterpolator> route_;
  float _wait = 0.0f;
  Vec3 _landPos;
  bool has_land_pos_ = false;
  float step_timer_ = 0.0f;

  // The jump, stepped once a frame: wait the delay, jump 0.4 s, hidden 0.25 s, land.
  struct JumpSteps {
    float delay = 0.0f;
    float elapsed = 0.0f;
    int phase = 0;  // 0 waiting, 1 jumping, 2 hidden
  };
  std::optional<JumpSteps> jump_;
};

}  // namespace alpenglow::world_map

#pragma once
// Turns the battle's and the camp's events into the climber's animations and passes some on to
// the companion. A one-way hook: callers never read anything back. While the command phase waits
// it plays an idle fidget now and then.
#include <functional>

#include "core/game_context.h"
#include "data/records.h"
#include "presentation/director_event.h"
#include "presentation/animator.h"

namespace alpenglow::presentation {

class GameDirector {
 public:
  using EventType = DirectorEvent;

  // What the director reads of the run: the climber kind and the life for the pinch look.
  struct Context {
    std::function<bool()> climber_is_companion;  // the save's PlayerType is Friend
    std::function<int()> hp;
    std::function<int()> max_hp;
    std::function<float()> random01;                  // uniform in [0, 1)
    std::function<CompanionReactions*()> find_friend;  // the companion when there is one
  };

  static constexpr float kFidgetWaitBase = 7.0f;
  static constexpr float kFidgetWaitSpread = 15.0f;

  explicit GameDirector(Context context);
  ~GameDirector();
  GameDirector(const GameDirector&) = delete;
  GameDirector& operator=(const GameDirector&) = delete;

  // The running director (the first one created).
  static GameDirector* Inst() { return ContextClaim<GameDirector>::Current(); }

  void UpdatePlayer(Animator* player, CompanionReactions* friend_character);
  void Call(EventType ev, const MstCardEntity* card = nullptr);
  void Update(float dt);
  bool IsPlayerAnimeDone() const;

  EventType Event() const { return event_; }
  float elapsed() const { return mElapsed; }
  float waitLeaveActionTime() const { return mWaitLeaveActionTime; }

 private:
  bool IsPinch() const;
  bool IsCompanionClimber() const { return context_.climber_is_companion && context_.climber_is_companion(); }
  void PlayIdleReady(float transition);
  // Fraction-of-length fades; without a current clip the fixed seconds are used instead.
  void FadeByLength(std::string_view state, float seconds, float clip_length);
  float DrawWait();

  Context context_;
  EventType event_ = EventType::Title_Idle;
  Animator* playerAnim_ = nullptr;
  CompanionReactions* mFriend = nullptr;
  float mElapsed = 0.0f;
  float mWaitLeaveActionTime = 0.0f;
  ContextClaim<GameDirector> claim_{*this};  // last: claimed once the rest is made
};

}  // namespace alpenglow::presentation

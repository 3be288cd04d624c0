/*
 * Runs the windows that end a climb as a state machine, advanced by at most one state per Update.
 * Create closes the climb's recording and claims the live view that Current reads. Each state then
 * waits for its window's IsDone, destroys that window and opens the next, handing the total score
 * to the level window and the levels reached to the unlock windows. Choices and Choose go to the
 * window of the current state.
 */
#include "flow/result/result_sequence.h"

#include "core/log.h"
#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "flow/result/game_result.h"
#include "flow/result/ui_levelup.h"
#include "flow/result/ui_unlock.h"
#include "progress/climb_replay.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {

namespace {

template <typename T>
void DestroyWindow(engine::Handle<T>& h) {
  // Takes the whole object that carries the window, and skips a handle whose window is already
  // gone.
  if (T* w = h.Get()) w->world().Destroy(&w->object());
  h = {};
}

}  // namespace

ResultSequence* ResultSequence::Create() { return Create(CScoreCalculater::FromRun(PublicData::Inst())); }

ResultSequence* ResultSequence::Create(const CScoreCalculater& iScore) {
  engine::World* w = Util::World();
  if (w == nullptr) {
    Log::Error("ResultSequence: no world to show the result in");
    return nullptr;
  }
  // The climb is scored now: its replay ends here.
  if (PublicData* pd = PublicData::Inst()) {
    // A cleared climb counts as cleared even if IsGivenUp is set as well; with neither flag it was
    // lost. This comes after the world check, so a call that fails there leaves the recording
    // open.
    const ReplayEndKind kind = pd->IsAllCleared ? ReplayEndKind::Cleared
                              : pd->IsGivenUp  ? ReplayEndKind::GaveUp
                                               : ReplayEndKind::Lost;
    FinishClimbRecording(*pd, kind, iScore.TotalScore);
  }
  engine::GameObject& o = w->CreateObject("ResultSequence", Util::GetUIRoot());
  ResultSequence& r = o.AddComponent<ResultSequence>(iScore);
  r.Setup();
  engine::ClaimLiveView(r, engine::ClaimMode::Replace);
  return &r;
}

ResultSequence* ResultSequence::Current() { return engine::LiveView<ResultSequence>(); }

// The score and level windows are placed under the interface and modal roots, not under this
// object, so they have to be destroyed here by hand.
void ResultSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
  // The windows belong to the screen.
  DestroyWindow(mResult);
  DestroyWindow(mLevelUp);
  DestroyWindow(mUnlock);
}

void ResultSequence::OpenUnlock() {
  UIUnlock* u = UIUnlock::Create();
  if (u != nullptr) u->Setup(mLevelFrom);
  // An empty handle is fine: the Unlock state takes it as a closed window and moves on.
  mUnlock = u != nullptr ? u->HandleAs<UIUnlock>() : engine::Handle<UIUnlock>{};
}

void ResultSequence::Update() {
  if (Util::IsModal()) return;
  switch (mState) {
    case State::None: {
      GameResult* r = GameResult::Create(mScore);
      mResult = r != nullptr ? r->HandleAs<GameResult>() : engine::Handle<GameResult>{};
      mState = State::Result;
      break;
    }
    case State::Result: {
      // A window that went missing counts as closed, so the screen never hangs.
      GameResult* r = mResult.Get();
      if (r != nullptr && !r->IsDone) break;
      DestroyWindow(mResult);
      UILevelUp* l = UILevelUp::Create(mScore.TotalScore);
      mLevelUp = l != nullptr ? l->HandleAs<UILevelUp>() : engine::Handle<UILevelUp>{};
      mState = State::LevelUp;
      break;
    }
    case State::LevelUp: {
      UILevelUp* l = mLevelUp.Get();
      if (l != nullptr && !l->IsDone) break;
      // Read before DestroyWindow, since the levels live in the window. If it is missing both
      // become 0, which leads straight to Done with no unlocks shown.
      mLevelFrom = l != nullptr ? l->FromLevel : 0;
      mLevelTo = l != nullptr ? l->ToLevel : 0;
      DestroyWindow(mLevelUp);
      if (mLevelFrom != mLevelTo) {
        // From here mLevelFrom is the level whose unlocks are on show. Rising from 3 to 5 opens a
        // window for 4, then one for 5, and then 5 >= 5 ends the screen; LevelFrom() no longer
        // gives the starting level.
        mLevelFrom += 1;
        OpenUnlock();
        mState = State::Unlock;
      } else {
        mState = State::Done;
      }
      break;
    }
    case State::Unlock: {
      UIUnlock* u = mUnlock.Get();
      if (u != nullptr && !u->IsDone) break;
      DestroyWindow(mUnlock);
      if (mLevelFrom >= mLevelTo) {
        mState = State::Done;
      } else {
        mLevelFrom += 1;
        OpenUnlock();
      }
      break;
    }
    case State::Done:
      break;
  }
}

FlowChoices ResultSequence::Choices() const {
  switch (mState) {
    case State::Result:
      if (GameResult* r = mResult.Get()) return r->Choices();
      break;
    case State::LevelUp:
      if (UILevelUp* l = mLevelUp.Get()) return l->Choices();
      break;
    case State::Unlock:
      if (UIUnlock* u = mUnlock.Get()) return u->Choices();
      break;
    case State::None:
    case State::Done:
      break;
  }
  return {};
}

bool ResultSequence::Choose(const std::string& iName) {
  switch (mState) {
    case State::Result:
      if (GameResult* r = mResult.Get()) return r->Choose(iName);
      break;
    case State::LevelUp:
      if (UILevelUp* l = mLevelUp.Get()) return l->Choose(iName);
      break;
    case State::Unlock:
      if (UIUnlock* u = mUnlock.Get()) return u->Choose(iName);
      break;
    case State::None:
    case State::Done:
      break;
  }
  Log::Warning("ResultSequence: no window asks for " + iName + " now");
  return false;
}

}  // namespace alpenglow

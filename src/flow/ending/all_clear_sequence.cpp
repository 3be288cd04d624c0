/*
 * Runs the screen as three states: fade in from white, wait, then fade out to white and on to the
 * world map. The fades are separate objects that report back through callbacks, which hold a
 * handle to the sequence and look it up when they run. Update adds the clock and held input, and
 * _state decides what may move the screen on.
 */
#include "flow/ending/all_clear_sequence.h"

#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "flow/flow_views.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/util.h"

namespace alpenglow {
AllClearSequence::AllClearSequence(PublicData& iPd) : mPd(&iPd) {}

AllClearSequence* AllClearSequence::inst() { return engine::LiveView<AllClearSequence>(); }

void AllClearSequence::Start() {
  FlowPresentation::Current().stage->SettingsButton(false);
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  _elapsed = 0.0f;
  _state = State::FadeIn;
  _showA = mPd->GetSaveData().PlayerType != PlayerTypes::Friend;
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  engine::Handle<AllClearSequence> self = HandleAs<AllClearSequence>();
  fs->FadeIn(kFadeTime, [self] {
    // The state check keeps a late callback from pulling the screen back to Wait once it has moved
    // on.
    if (AllClearSequence* s = self.Get(); s != nullptr && s->_state == State::FadeIn) s->_state = State::Wait;
  });
  _fadeSystem = fs->HandleAs<FadeSystem>();
}

void AllClearSequence::Update() {
  _elapsed += time().delta;
  const engine::InputState& in = input();
  const bool held = in.pointer_held() || in.key_held("Return") || in.key_held("Space");
  switch (_state) {
    case State::FadeIn:
      if (held) {
        if (FadeSystem* f = _fadeSystem.Get()) world().Destroy(&f->object());
        _fadeSystem = {};
        _state = State::Wait;
        // The press that ended the fade-in is not also taken as a wish to leave.
        _elapsed = 0.0f;
        _heldAtWait = true;
      }
      break;
    case State::Wait:
      // After a skipped fade-in, the key that skipped it does nothing here until it is released; a
      // new press then starts the fade-out.
      if (_heldAtWait && !held) _heldAtWait = false;
      // A skipped fade-in is followed by the full 8 seconds. One that ran out by itself keeps its
      // clock, so about 6 of them remain.
      if ((held && !_heldAtWait) || _elapsed >= kWaitTime) StartFadeOut();
      break;
    case State::FadeOut:
      if (held && !_heldAtWait) {
        if (FadeSystem* f = _fadeSystem.Get()) world().Destroy(&f->object());
        _fadeSystem = {};
        Util::ChangeScene(Util::Scenes::WorldMap);
        _left = true;
      }
      break;
  }
}

void AllClearSequence::StartFadeOut() {
  _state = State::FadeOut;
  _heldAtWait = true;
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  engine::Handle<AllClearSequence> self = HandleAs<AllClearSequence>();
  // If the sequence is gone the handle gives null, and the game still goes on to the map.
  fs->FadeOut(kFadeTime, [self] {
    AllClearSequence* s = self.Get();
    if (s != nullptr && s->_left) return;
    if (s != nullptr) s->_left = true;
    Util::ChangeScene(Util::Scenes::WorldMap);
  });
  _fadeSystem = fs->HandleAs<FadeSystem>();
}

void AllClearSequence::Draw(engine::DrawContext& context) {
  if (FlowViews().DrawAllClear) FlowViews().DrawAllClear(context, *this);
}

void AllClearSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

}  // namespace alpenglow

/*
 * Fades one centred line of text in from black, holds it for `_waitTime`, then fades to white and
 * changes to the title scene. Update drives the states, and the callbacks of the two fades finish
 * FadeIn and FadeOut. `_changed` records that the scene change was asked for, so a held key and a
 * late callback cannot both ask for it.
 */
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "shell/fade_system.h"
#include "shell/start_sequences.h"
#include "shell/util.h"
#include "sound/sound_manager.h"

namespace alpenglow {

void BeforeTitleSequence::Start() {
  _elapsed = 0.0f;
  _state = State::FadeIn;
}

// Destroys the fade's whole object, not just the component, and clears the handle. With no live
// fade it does nothing, so it can be called at any point.
void BeforeTitleSequence::RemoveFade() {
  if (FadeSystem* f = _fadeSystem.Get()) world().Destroy(&f->object());
  _fadeSystem = {};
}

void BeforeTitleSequence::StartFadeOut() {
  // `_fadeSystem` tracks one fade only; a black one still running would stay on screen under the
  // white one with nothing left to remove it.
  RemoveFade();
  _elapsed = 0.0f;
  _state = State::FadeOut;
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  _fadeSystem = fs->HandleAs<FadeSystem>();
  engine::Handle<BeforeTitleSequence> self = HandleAs<BeforeTitleSequence>();
  // The callback is kept by another object, so it holds a handle instead of `this` and does
  // nothing once this component is gone.
  fs->FadeOut(_fadeTime, [self] {
    if (BeforeTitleSequence* s = self.Get(); s != nullptr && !s->_changed) {
      s->RemoveFade();
      s->_changed = true;
      Util::ChangeScene(Util::Scenes::Title);
    }
  });
}

void BeforeTitleSequence::Update() {
  if (Util::IsModal() || _changed) return;
  _elapsed += time().delta;
  if (!_isPlayedBGM) {
    _isPlayedBGM = true;
    SoundManager::Inst().PlayBgm("Rest");
    SoundManager::Inst().PlayEnv("EnvWind", 1.0f);
    FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
    fs->SetColor(engine::Color::Black());
    _fadeSystem = fs->HandleAs<FadeSystem>();
    engine::Handle<BeforeTitleSequence> self = HandleAs<BeforeTitleSequence>();
    fs->FadeIn(_fadeTime, [self] {
      // A held key may already have moved the state on; the check stops this callback from
      // throwing it back to Wait.
      if (BeforeTitleSequence* s = self.Get(); s != nullptr && s->_state == State::FadeIn) {
        s->RemoveFade();
        s->_elapsed = 0.0f;
        s->_state = State::Wait;
      }
    });
  }
  // Holding the pointer (or a key) passes through the screen in three frames.
  const bool hurry = input().pointer_held() || input().key_held("Return") || input().key_held("Space");
  // Each case returns, so a held input moves one state per frame: FadeIn to Wait, Wait to FadeOut,
  // FadeOut to the title. This also holds for the first frame, where the fade made just above is
  // removed again.
  if (hurry) {
    switch (_state) {
      case State::FadeIn:
        RemoveFade();
        _elapsed = 0.0f;
        _state = State::Wait;
        return;
      case State::Wait:
        StartFadeOut();
        return;
      case State::FadeOut:
        RemoveFade();
        _changed = true;
        Util::ChangeScene(Util::Scenes::Title);
        return;
    }
  }
  if (_state == State::Wait && _elapsed >= _waitTime) StartFadeOut();
}

void BeforeTitleSequence::Draw(engine::DrawContext& c) {
  if (c.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = 40;
  opt.color = {236, 232, 246, 255};
  opt.alpha = c.alpha;
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.5f};
  c.text->Draw(c.renderer, DB::Text("BeforeTitle_Line"), {engine::kReferenceCentre.x, 300.0f}, opt);
}

}  // namespace alpenglow

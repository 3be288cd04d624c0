/*
 * Plays the closing picture, waits for input, then records the summit and leaves. Update polls the
 * fade through its handle: a finished or vanished fade moves FadeIn on to KeyWait, and in FadeOut
 * it calls Finish. Finish sets the flag, saves and changes the scene, either directly or from the
 * dialog shown when the save fails.
 */
#include "flow/ending/grand_ending_sequence.h"

#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "flow/flow_views.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/util.h"
#include "ui/confirm_dialog.h"

namespace alpenglow {
GrandEndingSequence::GrandEndingSequence(PublicData& iPd) : mPd(&iPd) {}

GrandEndingSequence* GrandEndingSequence::inst() { return engine::LiveView<GrandEndingSequence>(); }

void GrandEndingSequence::Start() {
  FlowPresentation::Current().stage->SettingsButton(false);
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  fs->FadeIn(kFadeInTime);
  _fade = fs->HandleAs<FadeSystem>();
  _mode = Mode::FadeIn;
  SoundView& sound = *FlowPresentation::Current().sound;
  sound.StopBgm(1.0f);
  sound.PlayBgm("MyRoom2", kBGMFadeInTime, true, 0);
  _playerSets = mPd->GetSaveData().PlayerType != PlayerTypes::Friend;
}

void GrandEndingSequence::Update() {
  _elapsed += time().delta;
  FadeSystem* f = _fade.Get();
  switch (_mode) {
    case Mode::FadeIn:
      if (f == nullptr || f->IsDone()) {
        if (f != nullptr) world().Destroy(&f->object());
        _fade = {};
        _mode = Mode::KeyWait;
      }
      break;
    case Mode::KeyWait: {
      const engine::InputState& in = input();
      if (in.pointer_held() || in.key_held("Return") || in.key_held("Space")) {
        FadeSystem* out = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
        out->SetColor(engine::Color::White());
        out->FadeOut(kFadeOutTime);
        _fade = out->HandleAs<FadeSystem>();
        FlowPresentation::Current().sound->StopBgm(kFadeOutTime);
        _mode = Mode::FadeOut;
      }
      break;
    }
    case Mode::FadeOut:
      if (f == nullptr || f->IsDone()) Finish();
      break;
  }
}

void GrandEndingSequence::Finish() {
  // After a failed save the sequence stays in FadeOut while the dialog is open, and with the fade
  // gone Update calls this again each frame. The guard keeps it to one save and one dialog.
  if (_finished) return;
  _finished = true;
  if (FadeSystem* f = _fade.Get()) world().Destroy(&f->object());
  _fade = {};
  SaveData& save = mPd->MutableSaveData();
  const bool friendClimbs = save.PlayerType == PlayerTypes::Friend;
  save.SetFlag(friendClimbs ? SaveFlags::FujiCleared_B : SaveFlags::FujiCleared_A);
  // Level 0 goes to the title, level 1 or higher to the world map. It is chosen before saving, so
  // the ways out below share it.
  const Util::Scenes next =
      static_cast<int>(save.ChallengeCurrent()) <= 0 ? Util::Scenes::Title : Util::Scenes::WorldMap;
  _saved = mPd->Save();
  if (_saved) {
    Util::ChangeScene(next);
    return;
  }
  // The player is told; the flag stays set in memory and goes out with the next save.
  UIConfirmDialog* d = UIConfirmDialog::CreateOneButton("Ending_SaveFailed", "Ok");
  // With no dialog to answer, the scene changes at once, or the player would be stuck here.
  if (d == nullptr) {
    Util::ChangeScene(next);
    return;
  }
  // The target is copied into the callback, as this call has returned by the time the player
  // answers.
  d->CallBackYes = [next] { Util::ChangeScene(next); };
}

void GrandEndingSequence::Draw(engine::DrawContext& context) {
  if (FlowViews().DrawGrandEnding) FlowViews().DrawGrandEnding(context, *this);
}

void GrandEndingSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

}  // namespace alpenglow

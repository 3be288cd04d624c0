/*
 * Shows the arrival in three modes: a fade-in from white, a wait for input and a wipe that ends on
 * the world map. Update starts the music on its first run and moves between the modes. The flag,
 * the save and the scene change sit in the wipe's callback, so the arrival counts as shown once
 * the wipe has ended.
 */
#include "flow/ending/friend_entry_sequence.h"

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
FriendEntrySequence::FriendEntrySequence(PublicData& iPd) : mPd(&iPd) {}

FriendEntrySequence* FriendEntrySequence::inst() { return engine::LiveView<FriendEntrySequence>(); }

void FriendEntrySequence::Start() {
  FlowPresentation::Current().stage->SettingsButton(false);
  _mode = Mode::FadeIn;
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  fs->FadeIn(kFadeInTime);
  mFadeSystem = fs->HandleAs<FadeSystem>();
}

void FriendEntrySequence::Update() {
  _elapsed += time().delta;
  SoundView& sound = *FlowPresentation::Current().sound;
  if (!mIsPlayedBGM) {
    mIsPlayedBGM = true;
    sound.PlayBgm("Rest", 0.0f, true, 0);
    sound.PlayEnv("EnvWind", 1.0f);
  }
  switch (_mode) {
    case Mode::FadeIn: {
      FadeSystem* f = mFadeSystem.Get();
      // Input is not read during the fade-in. A fade that is gone counts as finished, so the scene
      // cannot get stuck here.
      if (f == nullptr || f->IsDone()) _mode = Mode::KeyWait;
      break;
    }
    case Mode::KeyWait: {
      const engine::InputState& in = input();
      // Tests for held input, so a key kept down through the fade-in acts as soon as the wait
      // begins.
      if (!(in.pointer_held() || in.key_held("Return") || in.key_held("Space"))) break;
      sound.PlaySe("DecideCard");
      if (FadeSystem* old = mFadeSystem.Get()) world().Destroy(&old->object());
      FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Cutout);
      fs->SetTexture(FadeSystem::PatternTexture::Bubble);
      fs->SetColor(engine::Color::White());
      // Works on the run state alone, so it does not need the sequence to be alive.
      fs->FadeOut(kFadeOutTime, [pd = mPd] {
        // Saved at once, so the arrival is not shown again after a quit on the map.
        pd->MutableSaveData().SetFlag(SaveFlags::FriendShowed);
        pd->Save();
        Util::ChangeScene(Util::Scenes::WorldMap);
      });
      mFadeSystem = fs->HandleAs<FadeSystem>();
      sound.StopBgm(kFadeOutTime);
      sound.StopEnv(kFadeOutTime);
      // Leaving KeyWait keeps a held key from starting a second wipe on the next frame.
      _mode = Mode::FadeOut;
      break;
    }
    case Mode::FadeOut:
      break;
  }
}

void FriendEntrySequence::Draw(engine::DrawContext& context) {
  if (FlowViews().DrawFriendEntry) FlowViews().DrawFriendEntry(context, *this);
}

void FriendEntrySequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

}  // namespace alpenglow

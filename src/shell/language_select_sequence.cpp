/*
 * Asks for the language when the save does not yet have `LanguageSelected` set, then moves on to
 * LoadSound. Init waits for a save notice, then either skips ahead or opens the dialog; Select
 * waits for the answer, saves and starts the fade; Exit idles until the scene changes. The
 * dialog's callbacks only put the language into the save data and `Lang::Now`; the saving happens
 * in Select.
 */
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "progress/config_system.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/save_notice.h"
#include "shell/start_sequences.h"
#include "shell/util.h"
#include "ui/config/ui_config_button.h"
#include "ui/confirm_dialog.h"

namespace alpenglow {

LanguageSelectSequence::LanguageSelectSequence(PublicData& iPd) : mPd(&iPd) {}

LanguageSelectSequence* LanguageSelectSequence::inst() { return engine::LiveView<LanguageSelectSequence>(); }

void LanguageSelectSequence::SetLangJp() {
  // Without save data the choice still takes effect through `Lang::Now`, but is not recorded.
  if (SaveData* s = Util::Save()) s->config_setting.Language = Lang::Type::Jp;
  ConfigSystem::SetLanguageOverride(std::nullopt);  // the player's choice ends a --lang
  Lang::Now = Lang::Type::Jp;
}

void LanguageSelectSequence::SetLangEn() {
  if (SaveData* s = Util::Save()) s->config_setting.Language = Lang::Type::En;
  ConfigSystem::SetLanguageOverride(std::nullopt);  // the player's choice ends a --lang
  Lang::Now = Lang::Type::En;
}

void LanguageSelectSequence::SetState(State s) {
  _state = s;
  _elapsed = 0.0f;
}

void LanguageSelectSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

void LanguageSelectSequence::Update() {
  _elapsed += time().delta;
  switch (_state) {
    case State::Init: {
      // A notice about a damaged save comes first.
      if (SaveNotice::IsPending()) return;
      if (mPd->GetSaveData().LanguageSelected) {
        Util::ChangeScene(Util::Scenes::LoadSound);
        SetState(State::Exit);
        _fadeSystem = {};
        return;
      }
      // Claimed only when the question is really asked, so the path that skips ahead leaves the
      // live view alone.
      engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
      SetState(State::Select);
      UIConfirmDialog* d = UIConfirmDialog::Create("LanguageSelect", "LangJp", "LangEn");
      if (d != nullptr) {
        d->CallBackYes = &LanguageSelectSequence::SetLangJp;
        d->CallBackNo = &LanguageSelectSequence::SetLangEn;
        // Select treats any finished dialog as an answer and sets `LanguageSelected`, so a
        // cancelled one would count as a choice without either callback having set a language.
        d->CanCancel = false;
        d->NeedConfirm = true;
        d->SetFilter(false);
        _dialog = d->HandleAs<UIConfirmDialog>();
      }
      break;
    }
    case State::Select: {
      if (UIConfigButton* b = UIConfigButton::Inst(); b != nullptr && !b->IsVisible()) b->Show();
      UIConfirmDialog* d = _dialog.Get();
      // An empty handle, from a dialog that could not be made or is gone, counts as answered; the
      // language then stays as it is and the game goes on instead of waiting here for good.
      if (d != nullptr && !d->IsDone) return;
      SetState(State::Exit);
      if (UIConfigButton* b = UIConfigButton::Inst()) b->Hide();
      FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Cutout);
      fs->SetTexture(FadeSystem::PatternTexture::Bubble);
      fs->SetColor(engine::Color::Black());
      _fadeSystem = fs->HandleAs<FadeSystem>();
      // Marked and saved before the fade starts, so quitting during the fade does not bring the
      // question back.
      mPd->MutableSaveData().LanguageSelected = true;
      mPd->Save();
      engine::Handle<FadeSystem> handle = _fadeSystem;
      // The fade's object is destroyed by its own callback, through a handle captured by value;
      // nothing in it refers to this sequence.
      fs->FadeOut(_fadeTime, [handle] {
        if (FadeSystem* f = handle.Get()) f->object().world().Destroy(&f->object());
        Util::ChangeScene(Util::Scenes::LoadSound);
      });
      break;
    }
    case State::Exit:
      break;
  }
}

}  // namespace alpenglow

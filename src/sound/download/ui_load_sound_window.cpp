/*
 * Leads the player through the music download as a state machine whose steps are confirmation
 * dialogs. Update polls the current dialog and, while loading, steps the shared loader; the
 * dialogs' button callbacks switch the state and put up the next dialog. A state that finds its
 * dialog closed with no successor goes to Exit, which sets IsDone. The callbacks capture this
 * window, so OnDestroy closes the current dialog.
 */
#include "sound/download/ui_load_sound_window.h"

#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/services.h"
#include "engine/world.h"
#include "shell/util.h"
#include "sound/download/external_data_manager.h"
#include "sound/download/load_external_music_data.h"
#include "ui/confirm_dialog.h"

namespace alpenglow {

UILoadSoundWindow* UILoadSoundWindow::Create(Mode iMode) {
  engine::World* w = Util::World();
  if (w == nullptr) return nullptr;
  engine::GameObject& o = w->CreateObject("UI_LoadSoundWindow", Util::GetUIRoot());
  auto& window = o.AddComponent<UILoadSoundWindow>();
  window._mode = iMode;
  window._state = State::Init;
  // The newest window becomes the one Inst() returns.
  engine::ClaimLiveView(window, engine::ClaimMode::Replace);
  return &window;
}

UILoadSoundWindow* UILoadSoundWindow::Inst() { return engine::LiveView<UILoadSoundWindow>(); }

UIConfirmDialog* UILoadSoundWindow::dialog() const { return _dialog.Get(); }

void UILoadSoundWindow::OnDestroy() {
  // The download belongs to the window: it stops with it.
  if (loading_) LoadExternalMusicData::Inst().Stop();
  RemoveDialog();
  engine::ReleaseLiveView(*this);
}

void UILoadSoundWindow::RemoveDialog() {
  if (UIConfirmDialog* d = _dialog.Get()) d->Done();
  _dialog = {};
}

// A dialog replaced from a button's action closes by itself, with its animation.
void UILoadSoundWindow::ShowDialog(const char* title, const char* yes, const char* no, bool filter) {
  // Only the handle is overwritten; an older dialog that must go at once needs RemoveDialog first.
  // When creation fails, the old handle stays.
  UIConfirmDialog* d = UIConfirmDialog::Create(title, yes, no);
  if (d == nullptr) return;
  d->CanCancel = false;
  d->NeedConfirm = false;
  d->SetFilter(filter);
  _dialog = d->HandleAs<UIConfirmDialog>();
}

bool UILoadSoundWindow::DialogClosed() const {
  const UIConfirmDialog* d = _dialog.Get();
  // A dialog that is gone counts as closed, so the window cannot wait on it forever.
  return d == nullptr || d->IsDone;
}

void UILoadSoundWindow::ShowFirstQuestion() {
  ShowDialog("SoundLoad_Notice", "Ok", "Wait", false);
  if (UIConfirmDialog* d = _dialog.Get()) {
    d->CallBackYes = [this] { StartLoading(); };
    d->CallBackNo = [this] { ShowNoSoundQuestion(); };
  }
}

void UILoadSoundWindow::ShowNoSoundQuestion() {
  // Set before the dialog is shown, because this also runs from the error question, whose state is
  // ConfirmRetry.
  _state = State::ConfirmIgnore;
  ShowDialog("SoundLoad_NoSound", "Ok", "Wait", true);
  if (UIConfirmDialog* d = _dialog.Get()) {
    d->CallBackYes = [this] {
      _state = State::RetrySuggestion;
      ShowDialog("SoundLoad_Retry", "SoundLoad_Next", "", true);
    };
    // Back to the first question; the state stays ConfirmIgnore.
    d->CallBackNo = [this] { ShowFirstQuestion(); };
  }
}

void UILoadSoundWindow::StartLoading() {
  LoadExternalMusicData& loader = LoadExternalMusicData::Inst();
  // Clears the error of an earlier try; otherwise a successful retry would still end in the error
  // question.
  loader.Reset();
  engine::HttpClient* http = world().services().http;
  if (http != nullptr) {
    loader.LoadExternalBGM(*http);
    loading_ = true;
  } else {
    // With no pass running, the Loading state turns this into the error question on its next
    // update.
    loader.IsError = true;  // no way to fetch anything
  }
  ShowDialog("SoundLoad_Loading", "", "", false);
  if (UIConfirmDialog* d = _dialog.Get()) {
    d->SetShowWaitIcon(true);
    // The lambda captures nothing and reads the shared objects, so it does not depend on this
    // window's lifetime.
    d->SetProgressSource([](int& done, int& total, float& fraction) {
      const LoadExternalMusicData& l = LoadExternalMusicData::Inst();
      done = l.MountedCount;
      total = l.BankCount();
      fraction = ExternalDataManager::Inst().Progress;
    });
  }
  _state = State::Loading;
}

void UILoadSoundWindow::Update() {
  LoadExternalMusicData& loader = LoadExternalMusicData::Inst();
  switch (_state) {
    case State::Init:
      _state = State::ConfirmLoad;
      ShowFirstQuestion();
      break;
    case State::ConfirmLoad:
    // Both states share this check, so the first question works the same when it is shown again
    // from the no-sound question.
    case State::ConfirmIgnore:
      if (DialogClosed()) _state = State::Exit;
      break;
    case State::Loading:
      if (loading_ && !loader.Step()) loading_ = false;
      // Success needs every bank counted: with three banks, the third count ends loading at once,
      // without waiting for the Step that closes the pass. loading_ may then still be true, and
      // OnDestroy stops the pass.
      if ((loader.IsMountEnd() || !loading_) && !loader.IsError && loader.IsLoaded()) {
        _state = State::LoadingDone;
        RemoveDialog();
        ShowDialog("SoundLoad_Done", "SoundLoad_Next", "", true);
      } else if (!loading_ && loader.IsError) {
        _state = State::ConfirmError;
      }
      break;
    case State::LoadingDone:
    case State::RetrySuggestion:
      if (DialogClosed()) _state = State::Exit;
      break;
    case State::ConfirmError:
      // The loading dialog is closed while its handle is still held, since ShowDialog would
      // overwrite it.
      RemoveDialog();
      _state = State::ConfirmRetry;
      ShowDialog("SoundLoad_Error", "SoundLoad_RetryYes", "SoundLoad_RetryNo", true);
      if (UIConfirmDialog* d = _dialog.Get()) {
        d->CallBackYes = [this] { StartLoading(); };
        d->CallBackNo = [this] { ShowNoSoundQuestion(); };
      }
      break;
    case State::ConfirmRetry:
      if (DialogClosed()) _state = State::Exit;
      break;
    case State::Exit:
      IsDone = true;
      // The start-up scene reads IsDone and goes on; from the settings nobody waits for it,
      // so it goes by itself and the settings window takes the keys again.
      if (_mode == Mode::TitleConfig) world().Destroy(&object());
      break;
  }
}

}  // namespace alpenglow

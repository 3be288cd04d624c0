#pragma once
// The window that offers the music download and talks to the player through confirmation
// dialogs: the first question, the loading dialog with its progress line "{0} / {1}", the done
// notice, the no-sound question, the retry suggestion and the error question with retry or
// no sound. It runs the download pass while it loads (the pass stops when the window goes).
// Opened by the start-up scene when banks are missing and by the settings window's download
// button on the title screen; opened from there it removes itself once done.
#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class UIConfirmDialog;

class UILoadSoundWindow : public engine::Component {
 public:
  enum class State {
    Init = 0, ConfirmLoad = 1, Loading = 2, LoadingDone = 3, ConfirmIgnore = 4, RetrySuggestion = 5,
    ConfirmError = 6, ConfirmRetry = 7, Exit = 8,
  };
  enum class Mode { BeforeTitle = 0, TitleConfig = 1 };
  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_LoadSoundWindow";

  // A window in the current scene, asking its first question.
  static UILoadSoundWindow* Create(Mode iMode);
  static UILoadSoundWindow* Inst();

  bool IsDone = false;
  State state() const { return _state; }
  Mode mode() const { return _mode; }
  UIConfirmDialog* dialog() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowDialog(const char* title, const char* yes, const char* no, bool filter);
  void ShowFirstQuestion();
  void ShowNoSoundQuestion();
  void StartLoading();
  void RemoveDialog();
  bool DialogClosed() const;

  engine::Handle<UIConfirmDialog> _dialog;
  bool loading_ = false;  // this window's download pass runs
  State _state = State::Init;
  Mode _mode = Mode::BeforeTitle;
};

}  // namespace alpenglow

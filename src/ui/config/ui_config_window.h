#pragma once
// The settings window: language (on the title only), full screen, resolution, quality, master
// volume, and our own fast mode and reduced motion; the scene's ways out (give up in a battle,
// to the title from the world map, delete the save, the licences and the music download on the
// title, the music room's two buttons). Every change takes effect at once on working copies;
// `Close` writes them into the save's settings and saves, `CloseCancel` leaves the record as it
// was (what was applied stays applied until the next title). `ExitWipe` fades out, closes (so
// the settings are saved) and changes scene.
//
//   UIConfigWindow* w = UIConfigWindow::Create();   // under the modal root, set up, entering
//   w->OnVolumeChanged(0.5f);                        // the sound manager follows at once
//   w->Close();                                      // saved
//
// Keys: Up/Down move between the rows and the buttons, Left/Right change a row, Enter or Space
// decide, Escape closes (saving). Every visible text is looked up when drawn.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "progress/save_data.h"
#include "shell/util.h"
#include "ui/config/config_place.h"

namespace alpenglow {

class FadeSystem;
class UIButton;
class UIConfigRow;

class UIConfigWindow : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_ConfigWindow";
  static constexpr float kEntranceTime = 0.125f;
  static constexpr float kEntranceOffset = 20.0f;
  static constexpr float kWipeTime = 1.0f;
  static constexpr float kWipeWait = 0.25f;

  // The Part's button fields, in declaration order.
  enum class Button {
    Giveup, ToTitle, ExitGame, Close, DeleteSaveData, DownLoad, License, MusicClose, MusicReturn, kCount
  };
  static const char* ButtonName(Button b);

  // A new window under the modal root, set up; null without a world.
  static UIConfigWindow* Create();
  static void RegisterTemplate(engine::World& world);
  // The open window, or null.
  static UIConfigWindow* Inst();
  // Closes an open window without saving (the battle when it leaves its command).
  static void CloseCancelIfOpen();

  void Setup();

  void OnLanguageChanged(int iIndex);
  void OnQualityChanged(int iIndex);
  void OnResolutionChanged(int iIndex);
  void OnFullScreenChanged(bool iOn);
  void OnVolumeChanged(float iVolume);
  void OnFastModeChanged(bool iOn);
  void OnReducedMotionChanged(bool iOn);
  void UpdateResolution();

  void Close();
  void CloseCancel();
  void ExitWipe(Util::Scenes iExitScene);
  void CreateLicence();
  void CreateDownLoad();

  // Which buttons this window shows: by the place it was opened in (and, for the download,
  // whether some music bank is still missing).
  bool IsShown(Button b) const;
  UIButton* GetButton(Button b) const;
  bool LanguageUsable() const { return place_ == ConfigPlace::Title; }
  ConfigPlace place() const { return place_; }
  bool Wiping() const { return wiping_; }
  // The version line, "ver 0.1.0 (1a2b3c4d)".
  const std::string& VersionText() const { return Text_Version; }

  // Working copies.
  int _language = 0;
  int _qualityIndex = 0;
  int _resolutionIndex = 0;
  bool _isFullScreen = true;
  float _masterVolume = 0.8f;
  bool _fastMode = false;
  bool _reducedMotion = false;

  // The button the keys are on, or null.
  UIButton* FocusedButton() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  SaveData::ConfigSetting* Config() const;
  void BuildRows();
  void BuildButtons();
  void LayoutButtons();
  // A button whose reason went while the window was open (the banks were downloaded).
  void DropButtonsNoLongerShown();
  void Confirm(const std::string& iTitle, std::function<void()> iYes);
  void MoveFocus(int dir);
  void Keys();
  void SetControlsEnabled(bool on);

  bool _ready = false;  // set up with a settings record
  ConfigPlace place_ = ConfigPlace::Other;
  std::string Text_Version;
  engine::Handle<engine::GameObject> _panel;
  std::vector<engine::Handle<UIConfigRow>> rows_;
  std::vector<engine::Handle<UIButton>> buttons_;  // shown ones, left to right
  engine::Handle<UIButton> button_[static_cast<int>(Button::kCount)];
  engine::Handle<engine::Component> _dialog;
  engine::Handle<FadeSystem> wipe_;
  int focus_ = -1;  // rows first, then the buttons; -1 before a key moved it
  float elapsed_ = 0.0f;
  bool wiping_ = false;
  bool closed_ = false;
};

}  // namespace alpenglow

/*
 * Builds the settings window, applies each change as it is made and writes the settings to the
 * save on closing. Create makes the root object and calls Setup, which fills the working copies
 * from the save and builds rows and buttons. A row reads its value through a callback and reports
 * a change to an On... method, which updates the working copy and applies it. Update runs the
 * entrance, then handles the keys unless a dialog or the exit wipe is in the way. ExitWipe ends in
 * Close before the scene changes.
 */
#include "ui/config/ui_config_window.h"

#include <algorithm>

#include "core/log.h"
#include "data/db.h"
#include "data/lang.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/quality.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/text_system.h"
#include "engine/version.h"
#include "engine/world.h"
#include "progress/config_system.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "sound/sound_manager.h"
#include "ui/binder.h"
#include "ui/config/config_controls.h"
#include "ui/config/ui_licence_window.h"
#include "ui/confirm_dialog.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {
namespace {

constexpr engine::Vec2 kPanelSize{1200.0f, 940.0f};
constexpr float kFirstRowY = -322.0f;  // from the panel's centre
// Seven rows run from -322 to -322 + 6 * 84 = 182. An eighth would land at 266, only 80 above the
// buttons' 346.
constexpr float kRowStep = 84.0f;
constexpr float kButtonY = 346.0f;
constexpr engine::Vec2 kButtonSize{262.0f, 88.0f};
constexpr float kButtonGap = 20.0f;

// Makes only the root with its components. Create calls Setup afterwards for the contents, whether
// the root came from the registered template or straight from here.
engine::GameObject* BuildWindow(engine::World& w, engine::GameObject* parent) {
  engine::GameObject& root = w.CreateObject("UI_ConfigWindow", parent);
  root.SetSize(engine::kReferenceSize);
  // It takes the player's input while open: scene drivers pause (Util::IsModal).
  root.AddComponent<Binder>();
  root.AddComponent<UIConfigWindow>();
  return &root;
}

// The panel, its title and the version line.
class ConfigPanel : public engine::Component {
 public:
  explicit ConfigPanel(UIConfigWindow& w) : window_(w.HandleAs<UIConfigWindow>()) {}
  void Draw(engine::DrawContext& c) override {
    const engine::Rect r = object().WorldRect();
    DrawWindowPanel(c.renderer, r, c.alpha);
    const UIConfigWindow* w = window_.Get();
    if (c.text == nullptr || w == nullptr) return;
    engine::TextDrawOptions title;
    title.size = ui_style::kTitleSize + 4;
    title.bold = true;
    title.color = ui_style::kInk;
    title.alpha = c.alpha;
    title.align = engine::TextAlign::Center;
    title.pivot = {0.5f, 0.5f};
    c.text->Draw(c.renderer, DB::Text("Config_Title"), {r.x + r.w * 0.5f, r.y + 70.0f}, title);
    engine::TextDrawOptions ver;
    ver.size = 24;
    ver.color = {120, 112, 124, 255};
    ver.alpha = c.alpha;
    ver.pivot = {1.0f, 1.0f};
    c.text->Draw(c.renderer, w->VersionText(), {r.x + r.w - 28.0f, r.y + r.h - 16.0f}, ver);
  }

 private:
  engine::Handle<UIConfigWindow> window_;
};

// The text keys of the buttons.
const char* ButtonTextKey(UIConfigWindow::Button b) {
  switch (b) {
    case UIConfigWindow::Button::Giveup: return "Config_Giveup";
    case UIConfigWindow::Button::ToTitle: return "Config_ToTitle";
    case UIConfigWindow::Button::ExitGame: return "Config_ExitGame";
    case UIConfigWindow::Button::Close: return "Config_Close";
    case UIConfigWindow::Button::DeleteSaveData: return "Config_DeleteSave";
    case UIConfigWindow::Button::DownLoad: return "Config_Download";
    case UIConfigWindow::Button::License: return "Config_License";
    case UIConfigWindow::Button::MusicClose: return "Config_Close";
    case UIConfigWindow::Button::MusicReturn: return "Config_MusicReturn";
    case UIConfigWindow::Button::kCount: break;
  }
  return "";
}

// The keys' place among the buttons, drawn over them.
class ConfigFocusRing : public engine::Component {
 public:
  explicit ConfigFocusRing(UIConfigWindow& w) : window_(w.HandleAs<UIConfigWindow>()) {}
  void Draw(engine::DrawContext& c) override {
    const UIConfigWindow* w = window_.Get();
    const UIButton* button = w != nullptr ? w->FocusedButton() : nullptr;
    if (button == nullptr) return;
    const engine::Rect r = button->object().WorldRect();
    // The ring stands 8 out at the left, right and top but 14 below, since the height grows by 22
    // from a start 8 higher. A button of 262 by 88 gets a ring of 278 by 110.
    c.renderer.DrawRoundedRect({r.x - 8.0f, r.y - 8.0f, r.w + 16.0f, r.h + 22.0f}, r.h * 0.36f,
                               ui_style::kAccent.Faded(c.alpha), 5.0f);
  }

 private:
  engine::Handle<UIConfigWindow> window_;
};

}  // namespace

const char* UIConfigWindow::ButtonName(Button b) {
  // The order must follow the Button enum, as the value is the index. kCount and values out of
  // range give an empty name.
  static constexpr const char* kNames[] = {"ButtonGiveup",         "ButtonToTitle",  "ButtonExitGame",
                                           "ButtonClose",          "ButtonDeleteSaveData", "ButtonDownLoad",
                                           "ButtonLicense",        "ButtonMusicClose",     "ButtonMusicReturn"};
  const int i = static_cast<int>(b);
  return i >= 0 && i < static_cast<int>(Button::kCount) ? kNames[i] : "";
}

void UIConfigWindow::RegisterTemplate(engine::World& world) {
  if (world.services().resources != nullptr) world.services().resources->RegisterTemplate(kTemplatePath, BuildWindow);
}

UIConfigWindow* UIConfigWindow::Inst() { return engine::LiveView<UIConfigWindow>(); }

void UIConfigWindow::CloseCancelIfOpen() {
  if (UIConfigWindow* w = Inst()) w->CloseCancel();
}

// Returns the window already open without setting it up again. Otherwise a registered template is
// tried first, and BuildWindow steps in when there is none or instantiating it gives null.
UIConfigWindow* UIConfigWindow::Create() {
  engine::World* world = Util::World();
  if (world == nullptr) return nullptr;
  if (UIConfigWindow* open = Inst()) return open;  // one at a time
  engine::GameObject* parent = Util::GetModalRoot();
  engine::GameObject* root = nullptr;
  if (world->services().resources != nullptr && world->services().resources->HasTemplate(kTemplatePath)) {
    root = world->services().resources->Instantiate(kTemplatePath, *world, parent);
  }
  if (root == nullptr) root = BuildWindow(*world, parent);
  // Without a modal root the window is a root object itself and needs its own draw order, above
  // the corner button's 40000.
  if (parent == nullptr) root->SetDrawOrder(50000);
  UIConfigWindow* w = root->GetComponent<UIConfigWindow>();
  w->Setup();
  return w;
}

SaveData::ConfigSetting* UIConfigWindow::Config() const {
  PublicData* pd = PublicData::Inst();
  return pd != nullptr ? &pd->MutableSaveData().config_setting : nullptr;
}

// To be called once per window, as each call adds a backdrop and a panel. The place is read here
// and kept, so IsShown answers for where the window was opened.
void UIConfigWindow::Setup() {
  place_ = CurrentConfigPlace();
  Text_Version = "ver " + engine::AppVersionText();
  engine::World& w = world();

  engine::GameObject& backdrop = w.CreateObject("Backdrop", &object());
  backdrop.SetSize(engine::kReferenceSize);
  backdrop.SetHitTarget(true);
  backdrop.AddComponent<ModalBackdrop>();

  engine::GameObject& panel = w.CreateObject("Panel", &object());
  panel.SetLocalPosition(engine::kReferenceCentre - engine::Vec2{0.0f, kEntranceOffset});
  panel.SetSize(kPanelSize);
  panel.SetPivot({0.5f, 0.5f});
  panel.SetHitTarget(true);
  panel.SetAlpha(0.0f);
  panel.AddComponent<ConfigPanel>(*this);
  _panel = panel.handle();
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);

  const SaveData::ConfigSetting* config = Config();
  // Without a record the rows are left out and _ready stays false, so Close skips the saving.
  // Other as the place leaves Close as the one button.
  if (config == nullptr) {
    Log::Error("The settings window could not be set up");
    // Inert, but it can still be closed.
    place_ = ConfigPlace::Other;
    BuildButtons();
    return;
  }
  _ready = true;
  // 0 is Jp and 1 is En, as in the row's texts, OnLanguageChanged and Close. Anything but En
  // counts as 0.
  _language = config->Language == Lang::Type::En ? 1 : 0;
  _isFullScreen = config->IsFullScreen;
  _qualityIndex = config->QualityIndex;
  _resolutionIndex = config->ResolutionIndex;
  _masterVolume = config->MasterVolume;
  _fastMode = config->FastMode;
  _reducedMotion = config->ReducedMotion;
  for (const ConfigSystem::Resolution& r : ConfigSystem::Resolutions()) Log::Debug("Config Setup : " + r.name);
  BuildRows();
  BuildButtons();
}

// Creates the rows in the order the keys walk them. Their callbacks capture this, so the rows must
// not outlive the window; they are built under its own panel.
void UIConfigWindow::BuildRows() {
  engine::GameObject& panel = *_panel.Get();
  const float x = -UIConfigRow::kSize.x * 0.5f;
  float y = kFirstRowY;
  auto add = [this](UIConfigRow& row) { rows_.push_back(row.HandleAs<UIConfigRow>()); };
  auto next_y = [&y] {
    // Hands out the current y and then steps on, so the calls must stay in the rows' order: -322,
    // -238, -154 and so on.
    const float now = y;
    y += kRowStep;
    return now;
  };

  UIConfigChoiceRow::Source language;
  language.count = [] { return 2; };
  language.index = [this] { return _language; };
  language.text = [](int i) { return std::string(i == 1 ? "English" : "にほんご"); };
  language.on_change = [this](int i) { OnLanguageChanged(i); };
  UIConfigChoiceRow& lang = UIConfigChoiceRow::Create(panel, "Config_Language", "Config_Language", {x, next_y()}, language);
  // Outside the title the row is still built, but MoveFocus passes over it.
  lang.SetEnabled(LanguageUsable());
  add(lang);

  add(UIConfigSwitchRow::Create(panel, "Config_FullScreen", "Config_FullScreen", {x, next_y()},
                                [this] { return _isFullScreen; }, [this](bool on) { OnFullScreenChanged(on); }));

  UIConfigChoiceRow::Source resolution;
  resolution.count = [] { return static_cast<int>(ConfigSystem::Resolutions().size()); };
  resolution.index = [this] { return ConfigSystem::ClampResolutionIndex(_resolutionIndex); };
  resolution.text = [](int i) {
    const ConfigSystem::Resolution* r = ConfigSystem::ResolutionAt(i);
    return r != nullptr ? r->name : std::string();
  };
  resolution.on_change = [this](int i) { OnResolutionChanged(i); };
  add(UIConfigChoiceRow::Create(panel, "Config_Resolution", "Config_Resolution", {x, next_y()}, resolution));

  UIConfigChoiceRow::Source quality;
  quality.count = [] { return ConfigSystem::QualityCount(); };
  quality.index = [this] { return ConfigSystem::ClampQualityIndex(_qualityIndex); };
  quality.text = [](int i) { return DB::Text(ConfigSystem::QualityTextKey(i)); };
  quality.on_change = [this](int i) { OnQualityChanged(i); };
  add(UIConfigChoiceRow::Create(panel, "Config_Quality", "Config_Quality", {x, next_y()}, quality));

  add(UIConfigSliderRow::Create(panel, "Config_Volume", "Config_Volume", {x, next_y()}, [this] { return _masterVolume; },
                                [this](float v) { OnVolumeChanged(v); }));
  add(UIConfigSwitchRow::Create(panel, "Config_FastMode", "Config_FastMode", {x, next_y()}, [this] { return _fastMode; },
                                [this](bool on) { OnFastModeChanged(on); }));
  add(UIConfigSwitchRow::Create(panel, "Config_ReducedMotion", "Config_ReducedMotion", {x, next_y()},
                                [this] { return _reducedMotion; }, [this](bool on) { OnReducedMotionChanged(on); }));
}

// Decides mainly by the place kept from Setup. Exactly one of Close and MusicClose is shown, so
// there is a closing button in every place.
bool UIConfigWindow::IsShown(Button b) const {
  const bool music = place_ == ConfigPlace::Music;
  const bool title = place_ == ConfigPlace::Title;
  switch (b) {
    case Button::Close: return !music;
    case Button::Giveup: return place_ == ConfigPlace::Battle;
    case Button::ToTitle: return place_ == ConfigPlace::WorldMap;
    case Button::ExitGame: return false;
    case Button::DownLoad: {
      const ConfigHooks& h = ConfigHooks::Get();
      // Both hooks are tested before music_missing is called. It is asked anew each time, which
      // lets DropButtonsNoLongerShown notice a finished download.
      return title && h.open_download && h.music_missing && h.music_missing();
    }
    case Button::DeleteSaveData: return title && _ready;
    case Button::License: return title;
    case Button::MusicClose: return music;
    case Button::MusicReturn: return music;
    case Button::kCount: break;
  }
  return false;
}

// Null for kCount, for a button this window did not build and for one dropped since.
UIButton* UIConfigWindow::GetButton(Button b) const {
  const int i = static_cast<int>(b);
  return i >= 0 && i < static_cast<int>(Button::kCount) ? button_[i].Get() : nullptr;
}

void UIConfigWindow::BuildButtons() {
  // Left to right: the scene's ways out, then the button that closes.
  static constexpr Button kOrder[] = {Button::Giveup, Button::ToTitle, Button::DeleteSaveData, Button::DownLoad,
                                      Button::License, Button::MusicReturn, Button::ExitGame, Button::MusicClose,
                                      Button::Close};
  std::vector<Button> shown;
  for (Button b : kOrder) {
    if (IsShown(b)) shown.push_back(b);
  }
  engine::GameObject& panel = *_panel.Get();
  for (Button b : shown) {
    // The x of 0 is provisional until LayoutButtons places them all. The callback takes b by value
    // because the loop variable is gone by the time of a click.
    UIButton& button = UIButton::Create(panel, ButtonName(b), ButtonTextKey(b), {0.0f, kButtonY}, kButtonSize, [this, b] {
      switch (b) {
        case Button::Close:
        case Button::MusicClose: Close(); break;
        case Button::Giveup:
          Confirm("ConfirmReally", [this] {
            // The hook is taken into a local, then Close saves the settings before the battle
            // takes over. Without a hook the window wipes to the world map and closes at the
            // wipe's end.
            if (auto give_up = ConfigHooks::Get().give_up) {
              // The battle scores the climb as a loss and leads to the world map itself.
              Close();
              give_up();
            } else {
              ExitWipe(Util::Scenes::WorldMap);
            }
          });
          break;
        case Button::ToTitle: Confirm("ConfirmToTitle", [this] { ExitWipe(Util::Scenes::Title); }); break;
        case Button::DeleteSaveData:
          Confirm("ConfirmDeleteSave", [this] {
            if (PublicData* pd = PublicData::Inst()) {
              // The reset covers the settings too, but the wipe ends in Close, which writes the
              // working copies back and saves again. So the player's settings survive the
              // deletion.
              pd->MutableSaveData().Reset();
              pd->Save();
            }
            ExitWipe(Util::Scenes::LanguageSelect);
          });
          break;
        case Button::DownLoad: CreateDownLoad(); break;
        case Button::License: CreateLicence(); break;
        case Button::MusicReturn:
          Confirm("ConfirmMusicRoomExit", [this] {
            if (auto exit = ConfigHooks::Get().music_exit) exit();
            ExitWipe(Util::Scenes::WorldMap);
          });
          break;
        case Button::ExitGame:
        case Button::kCount: break;
      }
    });
    button.SetTextSize(34);
    if (b == Button::Close || b == Button::MusicClose) button.SetColors(ui_style::kAccent, {246, 140, 126, 255});
    // The same buttons are kept twice: button_ by enum value for GetButton, buttons_ in screen
    // order for the layout and the keys.
    button_[static_cast<int>(b)] = button.HandleAs<UIButton>();
    buttons_.push_back(button.HandleAs<UIButton>());
  }
  LayoutButtons();
  world().CreateObject("FocusRing", &panel).AddComponent<ConfigFocusRing>(*this);
}

// The shown buttons side by side, centred under the rows.
void UIConfigWindow::LayoutButtons() {
  // The first centre lies half the total width left of the middle, plus half a button. Three
  // buttons give -(786 + 40) / 2 + 131 = -282, then 0 and 282.
  const float n = static_cast<float>(buttons_.size());
  float x = -(n * kButtonSize.x + (n - 1.0f) * kButtonGap) * 0.5f + kButtonSize.x * 0.5f;
  for (auto& h : buttons_) {
    if (UIButton* b = h.Get()) b->object().SetLocalPosition({x, kButtonY});
    x += kButtonSize.x + kButtonGap;
  }
}

// Hands iYes to a dialog as its yes action. The dialog is kept in _dialog so that Update leaves
// the keys alone while it is open. If none can be created, nothing happens.
void UIConfigWindow::Confirm(const std::string& iTitle, std::function<void()> iYes) {
  UIConfirmDialog* d = UIConfirmDialog::Create(iTitle);
  if (d == nullptr) return;
  d->CanCancel = true;
  d->CallBackYes = std::move(iYes);
  _dialog = d->HandleAs<engine::Component>();
}

// ---- Changes --------------------------------------------------------------------------------

void UIConfigWindow::OnLanguageChanged(int iIndex) {
  // Without a record the working copies are mere defaults, so the change is refused. The other
  // handlers begin with the same check.
  if (!_ready) {
    Log::Error("Config is Null!");
    return;
  }
  _language = std::clamp(iIndex, 0, 1);
  ConfigSystem::SetLanguageOverride(std::nullopt);  // the player's choice ends a --lang
  Lang::Now = _language == 1 ? Lang::Type::En : Lang::Type::Jp;
}

void UIConfigWindow::OnQualityChanged(int iIndex) {
  if (!_ready) {
    Log::Error("Config is Null!");
    return;
  }
  _qualityIndex = ConfigSystem::ClampQualityIndex(iIndex);
  ConfigSystem::ApplyQuality(_qualityIndex);
}

void UIConfigWindow::OnResolutionChanged(int iIndex) {
  if (!_ready) {
    Log::Error("Config is Null!");
    return;
  }
  _resolutionIndex = ConfigSystem::ClampResolutionIndex(iIndex);
  UpdateResolution();
}

void UIConfigWindow::OnFullScreenChanged(bool iOn) {
  if (!_ready) {
    Log::Error("Config is Null!");
    return;
  }
  _isFullScreen = iOn;
  UpdateResolution();
}

// ApplyScreen takes both values together, so a change of either one sends the pair.
void UIConfigWindow::UpdateResolution() { ConfigSystem::ApplyScreen(_resolutionIndex, _isFullScreen); }

void UIConfigWindow::OnVolumeChanged(float iVolume) {
  if (!_ready) {
    Log::Error("Config is Null!");
    return;
  }
  // The clamped value is both kept and sent: 1.3 becomes 1.0 for the sound and for the save.
  _masterVolume = std::clamp(iVolume, 0.0f, 1.0f);
  SoundManager::Inst().SetMasterVolume(_masterVolume);
}

void UIConfigWindow::OnFastModeChanged(bool iOn) {
  if (!_ready) {
    Log::Error("Config is Null!");
    return;
  }
  _fastMode = iOn;
  ConfigSystem::SetFastMode(iOn);
}

void UIConfigWindow::OnReducedMotionChanged(bool iOn) {
  if (!_ready) {
    Log::Error("Config is Null!");
    return;
  }
  _reducedMotion = iOn;
  engine::SetReducedMotion(iOn);
}

// ---- Leaving ---------------------------------------------------------------------------------

void UIConfigWindow::Close() {
  // Close and CloseCancel share this flag, so the first one called decides whether the settings
  // are saved, and later calls do nothing.
  if (closed_) return;
  closed_ = true;
  // The record now, not the one at set-up: deleting the save resets it in place first.
  if (SaveData::ConfigSetting* config = _ready ? Config() : nullptr) {
    config->Language = _language == 1 ? Lang::Type::En : Lang::Type::Jp;
    config->IsFullScreen = _isFullScreen;
    config->QualityIndex = _qualityIndex;
    config->ResolutionIndex = _resolutionIndex;
    config->MasterVolume = _masterVolume;
    config->FastMode = _fastMode;
    config->ReducedMotion = _reducedMotion;
    PublicData* pd = PublicData::Inst();
    if (pd != nullptr && !pd->Save()) {
      // The player learns it; the detached dialog outlives a scene change that follows.
      if (UIConfirmDialog* d = UIConfirmDialog::CreateDetached("Config_SaveFailed", "Ok", "")) d->CanCancel = true;
    }
  }
  // Given up now instead of waiting for OnDestroy, so that Inst stops finding a window on its way
  // out.
  engine::ReleaseLiveView(*this);
  world().Destroy(&object());
}

void UIConfigWindow::CloseCancel() {
  if (closed_) return;
  closed_ = true;
  engine::ReleaseLiveView(*this);
  world().Destroy(&object());
}

// Fades music, ambient sound and screen over 1 second, waits 0.25, then closes and changes scene.
// A second call during the wipe is ignored. The wiping_ flag stops the keys in Update, and
// disabling the controls covers the rows and buttons themselves.
void UIConfigWindow::ExitWipe(Util::Scenes iExitScene) {
  if (wiping_ || closed_) return;
  wiping_ = true;
  SetControlsEnabled(false);
  SoundManager::Inst().StopBgm(kWipeTime);
  SoundManager::Inst().StopEnv(kWipeTime);
  // White for the world map and the title, black for other scenes, such as the language selection
  // after a deleted save.
  const bool white = iExitScene == Util::Scenes::WorldMap || iExitScene == Util::Scenes::Title;
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(white ? engine::Color::White() : engine::Color::Black());
  engine::Handle<UIConfigWindow> self = HandleAs<UIConfigWindow>();
  fs->FadeOut(kWipeTime, [self, iExitScene] {
    UIConfigWindow* w = self.Get();
    if (w == nullptr) return;
    w->world().After(&w->object(), kWipeWait, [self, iExitScene] {
      // Close saves the settings first. The scene was captured by value, so ChangeScene needs
      // nothing from the closed window.
      if (UIConfigWindow* again = self.Get()) again->Close();
      Util::ChangeScene(iExitScene);
    });
  });
  wipe_ = fs->HandleAs<FadeSystem>();
}

void UIConfigWindow::CreateLicence() {
  UILicenceWindow* l = UILicenceWindow::Create(object());
  if (l != nullptr) _dialog = l->HandleAs<engine::Component>();
}

void UIConfigWindow::CreateDownLoad() {
  auto open = ConfigHooks::Get().open_download;
  engine::Component* window = open ? open() : nullptr;
  if (window != nullptr) _dialog = window->HandleAs<engine::Component>();
}

void UIConfigWindow::DropButtonsNoLongerShown() {
  bool dropped = false;
  for (int i = 0; i < static_cast<int>(Button::kCount); ++i) {
    UIButton* b = button_[i].Get();
    if (b == nullptr || IsShown(static_cast<Button>(i))) continue;
    // Taken out of the list before the destruction, since entries are matched by the pointer their
    // handles give.
    std::erase_if(buttons_, [b](const engine::Handle<UIButton>& h) { return h.Get() == b; });
    world().Destroy(&b->object());
    button_[i] = {};
    dropped = true;
  }
  if (!dropped) return;
  // Keeps the focus inside the shorter list. With 7 rows, going from 4 buttons to 3 makes 9 the
  // last index, so 10 becomes 9, while -1 stays -1.
  focus_ = std::min(focus_, static_cast<int>(rows_.size() + buttons_.size()) - 1);
  LayoutButtons();
}

void UIConfigWindow::SetControlsEnabled(bool on) {
  for (auto& h : rows_) {
    // Switching the controls on must not wake the language row outside the title. The row is known
    // by the text key given in BuildRows, so the two must match.
    if (UIConfigRow* r = h.Get()) r->SetEnabled(on && (r->label_key() != "Config_Language" || LanguageUsable()));
  }
  for (auto& h : buttons_) {
    if (UIButton* b = h.Get()) b->SetInteractable(on);
  }
}

// ---- Every frame -----------------------------------------------------------------------------

void UIConfigWindow::MoveFocus(int dir) {
  // Rows and buttons form one ring, entered at the top going down and at the end going up. With 7
  // rows and 2 buttons, Down from 8 gives (8 + 1 + 9) % 9 = 0. Disabled rows are passed over: if
  // the language row is off, the first Down lands on 1.
  const int count = static_cast<int>(rows_.size() + buttons_.size());
  if (count == 0) return;
  int f = focus_;
  for (int tries = 0; tries < count; ++tries) {
    f = f < 0 ? (dir > 0 ? 0 : count - 1) : (f + dir + count) % count;
    const bool is_row = f < static_cast<int>(rows_.size());
    const UIConfigRow* row = is_row ? rows_[static_cast<size_t>(f)].Get() : nullptr;
    if (!is_row || (row != nullptr && row->enabled())) break;
  }
  focus_ = f;
}

void UIConfigWindow::Keys() {
  const engine::InputState& in = input();
  const int rows = static_cast<int>(rows_.size());
  const bool on_buttons = focus_ >= rows;
  if (in.key_down("Escape")) {
    Close();
    return;
  }
  if (in.key_down("Down")) MoveFocus(1);
  if (in.key_down("Up")) MoveFocus(-1);
  const int dir = in.key_down("Left") ? -1 : in.key_down("Right") ? 1 : 0;
  if (dir != 0) {
    // With nothing focused yet, the press only brings up the focus and changes no setting.
    if (focus_ < 0) {
      MoveFocus(1);
    } else if (on_buttons) {
      const int n = static_cast<int>(buttons_.size());
      // Left and Right wrap among the buttons alone. With 7 rows and 2 buttons, Left from 7 gives
      // 7 + (0 - 1 + 2) % 2 = 8.
      focus_ = rows + ((focus_ - rows + dir + n) % n);
    } else if (UIConfigRow* r = rows_[static_cast<size_t>(focus_)].Get()) {
      r->Step(dir);
    }
  }
  if (in.key_down("Return") || in.key_down("Space") || in.key_down("KeypadEnter")) {
    if (focus_ < 0) {
      MoveFocus(1);
    } else if (on_buttons) {
      if (UIButton* b = buttons_[static_cast<size_t>(focus_ - rows)].Get()) b->Click();
    } else if (UIConfigRow* r = rows_[static_cast<size_t>(focus_)].Get()) {
      r->Activate();
    }
  }
}

void UIConfigWindow::Update() {
  elapsed_ += time().delta;
  if (engine::GameObject* panel = _panel.Get()) {
    // Runs from 0 to 1 in 0.125 seconds and then stays at 1; halfway, the panel is 10 above its
    // place at half alpha. Both are set every frame, so a position given to the panel elsewhere
    // would not last.
    const float k = std::clamp(elapsed_ / kEntranceTime, 0.0f, 1.0f);
    panel->SetLocalPosition(engine::kReferenceCentre - engine::Vec2{0.0f, kEntranceOffset * (1.0f - k)});
    panel->SetAlpha(k);
  }
  // Done before the keys are read, so a row shows a focus moved in this frame at the next Update.
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (UIConfigRow* r = rows_[i].Get()) r->SetFocused(static_cast<int>(i) == focus_);
  }
  // A dialog, the licences or the download over the window take the keys; nothing during the wipe.
  if (wiping_ || closed_ || _dialog.Get() != nullptr) return;
  // The download may have mounted every bank: its button goes.
  DropButtonsNoLongerShown();
  Keys();
}

UIButton* UIConfigWindow::FocusedButton() const {
  // Turns the shared index into a button index: with 7 rows, a focus of 8 is button 1. A focused
  // row or the starting -1 gives a negative number and so null.
  const int b = focus_ - static_cast<int>(rows_.size());
  if (b < 0 || b >= static_cast<int>(buttons_.size()) || wiping_) return nullptr;
  return buttons_[static_cast<size_t>(b)].Get();
}

void UIConfigWindow::OnDestroy() {
  // Covers a window destroyed without Close or CloseCancel, for instance along with its parent.
  engine::ReleaseLiveView(*this);
}

}  // namespace alpenglow

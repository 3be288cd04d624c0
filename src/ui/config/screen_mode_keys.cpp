/*
 * Switches between full screen and window on F11 or the input's own toggle signal, from an object
 * marked persistent. Toggle takes the first route that applies: the open settings window, the
 * saved setting, or the bare application window.
 */
#include "ui/config/screen_mode_keys.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/world.h"
#include "progress/config_system.h"
#include "progress/public_data.h"
#include "ui/config/ui_config_window.h"

namespace alpenglow {

ScreenModeKeys& ScreenModeKeys::CreatePersistent(engine::World& world) {
  engine::GameObject& o = world.CreateObject("ScreenModeKeys");
  world.MarkPersistent(&o);
  return o.AddComponent<ScreenModeKeys>();
}

void ScreenModeKeys::Toggle() {
  // The open window holds its own full screen flag, so the change goes through it. While it is
  // wiping, the saved setting is changed instead.
  if (UIConfigWindow* w = UIConfigWindow::Inst(); w != nullptr && !w->Wiping()) {
    w->OnFullScreenChanged(!w->_isFullScreen);
    return;
  }
  PublicData* pd = PublicData::Inst();
  if (ConfigSystem::HasScreen() && pd != nullptr) {
    SaveData::ConfigSetting& config = pd->MutableSaveData().config_setting;
    config.IsFullScreen = !config.IsFullScreen;
    ConfigSystem::ApplyScreen(config.ResolutionIndex, config.IsFullScreen);
    pd->Save();
    return;
  }
  engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless()) return;
  const bool full = !app->platform().fullscreen();
  const ConfigSystem::Resolution* r = ConfigSystem::ResolutionAt(0);
  // Each side falls back separately: the configured size if above 0, then the first resolution,
  // then 1280 by 720.
  app->SetWindowMode(app->config().window.width > 0 ? app->config().window.width : (r ? r->width : 1280),
                     app->config().window.height > 0 ? app->config().window.height : (r ? r->height : 720), full);
}

void ScreenModeKeys::Update() {
  const engine::InputState& in = input();
  if (in.key_down("F11") || in.screen_mode_toggle()) Toggle();
}

}  // namespace alpenglow

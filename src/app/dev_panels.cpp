#include "app/dev_panels.h"

#include "engine/app.h"
#include "engine/dev_window.h"
#include "progress/public_data.h"
#include "sound/sound_manager.h"

namespace alpenglow {
namespace {

// A mute switch: on, the channel ignores requests and what it plays now stops.
void MuteSwitch(const char* label, bool& mute, void (*silence)(SoundManager&)) {
  const bool was = mute;
  engine::DevWindow::Checkbox(label, &mute);
  if (mute && !was) silence(SoundManager::Inst());
}

void SoundPanel() {
  SoundManager& s = SoundManager::Inst();
  MuteSwitch("Mute music (dMuteBGM)", s.dMuteBGM, [](SoundManager& m) { m.StopBgm(0.0f); });
  MuteSwitch("Mute environment (dMuteEnv)", s.dMuteEnv, [](SoundManager& m) { m.StopEnv(0.0f); });
  MuteSwitch("Mute effects (dMuteSe)", s.dMuteSe, [](SoundManager&) {});
  engine::DevWindow::Text("music: " + (s.CurrentBgm().empty() ? std::string("-") : s.CurrentBgm()));
  engine::DevWindow::Text("environment: " + (s.CurrentEnv().empty() ? std::string("-") : s.CurrentEnv()));
}

}  // namespace

DevPanels::DevPanels(engine::App& app) : app_(app) {
#ifdef ALPENGLOW_DEVELOPER_WINDOW
  if (app.headless()) return;
  auto window = std::make_unique<engine::DevWindow>(app);
  if (!window->Init()) return;
  window->AddPanel("Sound", SoundPanel);
  window_ = std::move(window);
#endif
}

DevPanels::~DevPanels() = default;

bool DevPanels::ready() const { return window_ != nullptr; }
bool DevPanels::visible() const { return window_ != nullptr && window_->visible(); }

void DevPanels::Step() {
  if (window_ == nullptr) return;
  // A real F12 is taken by the window itself before the game sees it; a script's reaches here.
  const bool held = app_.world().input().key_held("F12");
  if (held && !f12_held_) window_->SetVisible(!window_->visible());
  f12_held_ = held;
  if (PublicData* pd = PublicData::Inst()) pd->DShowDebugWindow = window_->visible();
}

}  // namespace alpenglow

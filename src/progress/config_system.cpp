/*
 * Turns the display's size into the list of offered resolutions, and a settings record into its
 * effects on language, quality, screen, speed and motion. The list, the screen hook, fast mode and
 * the language override live in one state object of the current GameContext, while the language in
 * use and the engine's settings lie outside it. Initialize has to fill the list before a
 * resolution index means anything; until then ResolutionAt gives null and ApplyScreen does
 * nothing.
 */
#include "progress/config_system.h"

#include <algorithm>
#include <utility>

#include "core/game_context.h"
#include "data/lang.h"
#include "engine/quality.h"

namespace alpenglow {

namespace {
struct ConfigSystemState {
  std::vector<ConfigSystem::Resolution> resolutions;
  float aspect_ratio = 1.0f;
  bool fast_mode = false;
  std::optional<Lang::Type> language_override;
  ConfigSystem::ScreenApplier apply;
};

// Looked up afresh on each call, so the functions here follow whichever context is current.
ConfigSystemState& ConfigState() { return GameContext::Current().Get<ConfigSystemState>(); }
ConfigSystem::ScreenApplier& ScreenHook() { return ConfigState().apply; }
}  // namespace

const std::vector<ConfigSystem::Resolution>& ConfigSystem::Resolutions() { return ConfigState().resolutions; }
float ConfigSystem::AspectRatio() { return ConfigState().aspect_ratio; }
void ConfigSystem::SetFastMode(bool on) { ConfigState().fast_mode = on; }
bool ConfigSystem::FastMode() { return ConfigState().fast_mode; }

// May be called again: the list is rebuilt, and earlier pointers from ResolutionAt are then no
// longer valid. A 1080 x 1920 display gives the same list as a 1920 x 1080 one.
void ConfigSystem::Initialize(int display_width, int display_height) {
  int w = display_width, h = display_height;
  if (w < h) std::swap(w, h);
  ConfigSystemState& state = ConfigState();
  float& aspect = state.aspect_ratio;
  std::vector<Resolution>& list = state.resolutions;
  aspect = 1.0f;
  // The ratio is relative to 16:9 and stays 1 for wider displays. A 1024 x 768 display gives
  // 1.3333 / 1.7778 = 0.75. Testing the height first avoids a division by zero.
  if (h > 0 && static_cast<float>(w) / static_cast<float>(h) < 1.7777778f) {
    aspect = (static_cast<float>(w) / static_cast<float>(h)) / 1.7777778f;
  }
  list.clear();
  for (float m : {0.5f, 0.666666f, 0.75f, 0.8f, 1.0f}) {
    Resolution r;
    // The cast drops the fraction: 1366 x 768 at 0.75 is 1024.5 x 576 and becomes 1024 x 576.
    r.width = static_cast<int>(static_cast<float>(w) * m);
    r.height = static_cast<int>(static_cast<float>(h) * m);
    r.name = std::to_string(r.width) + " x " + std::to_string(r.height);
    list.push_back(r);
  }
}

int ConfigSystem::ClampResolutionIndex(int index) {
  const std::vector<Resolution>& list = Resolutions();
  // std::clamp needs its lower bound not above its upper one, and an empty list would make the
  // upper one -1. With five entries, index 9 becomes 4 and -1 becomes 0.
  if (list.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(list.size()) - 1);
}

const ConfigSystem::Resolution* ConfigSystem::ResolutionAt(int index) {
  const std::vector<Resolution>& list = Resolutions();
  if (list.empty()) return nullptr;
  return &list[static_cast<size_t>(ClampResolutionIndex(index))];
}

void ConfigSystem::SetScreenApplier(ScreenApplier apply) { ScreenHook() = std::move(apply); }
bool ConfigSystem::HasScreen() { return static_cast<bool>(ScreenHook()); }

void ConfigSystem::ApplyScreen(int resolution_index, bool fullscreen) {
  const Resolution* r = ResolutionAt(resolution_index);
  if (r != nullptr && ScreenHook()) ScreenHook()(r->width, r->height, fullscreen);
}

int ConfigSystem::QualityCount() { return engine::kQualityLevels; }
int ConfigSystem::ClampQualityIndex(int index) { return std::clamp(index, 0, engine::kQualityLevels - 1); }
void ConfigSystem::ApplyQuality(int quality_index) { engine::SetQuality(ClampQualityIndex(quality_index)); }
std::string ConfigSystem::QualityTextKey(int quality_index) {
  return "Config_Quality" + std::to_string(ClampQualityIndex(quality_index));
}

// Clearing the override does not change the current language; the saved one returns at the next
// Apply.
void ConfigSystem::SetLanguageOverride(std::optional<Lang::Type> iLanguage) {
  ConfigState().language_override = iLanguage;
  if (iLanguage) Lang::Now = *iLanguage;
}

void ConfigSystem::Apply(const SaveData::ConfigSetting& iConfig) {
  // The override wins without touching the record. Without one, a stored value other than En
  // counts as Jp.
  Lang::Now = ConfigState().language_override.value_or(iConfig.Language == Lang::Type::En ? Lang::Type::En : Lang::Type::Jp);
  ApplyQuality(iConfig.QualityIndex);
  ApplyScreen(iConfig.ResolutionIndex, iConfig.IsFullScreen);
  SetFastMode(iConfig.FastMode);
  engine::SetReducedMotion(iConfig.ReducedMotion);
}

}  // namespace alpenglow

#include "progress/config_system.h"

#include <algorithm>
#include <utility>

#include "data/lang.h"
#include "engine/quality.h"

namespace alpenglow {

std::vector<ConfigSystem::Resolution> ConfigSystem::sResolutions;
float ConfigSystem::sAspectRatio = 1.0f;
bool ConfigSystem::sFastMode = false;

namespace {
ConfigSystem::ScreenApplier& Applier() {
  static ConfigSystem::ScreenApplier apply;
  return apply;
}
}  // namespace

void ConfigSystem::Initialize(int display_width, int display_height) {
  int w = display_width, h = display_height;
  if (w < h) std::swap(w, h);
  sAspectRatio = 1.0f;
  if (h > 0 && static_cast<float>(w) / static_cast<float>(h) < 1.7777778f) {
    sAspectRatio = (static_cast<float>(w) / static_cast<float>(h)) / 1.7777778f;
  }
  sResolutions.clear();
  for (float m : {0.5f, 0.666666f, 0.75f, 0.8f, 1.0f}) {
    Resolution r;
    r.width = static_cast<int>(static_cast<float>(w) * m);
    r.height = static_cast<int>(static_cast<float>(h) * m);
    r.name = std::to_string(r.width) + " x " + std::to_string(r.height);
    sResolutions.push_back(r);
  }
}

int ConfigSystem::ClampResolutionIndex(int index) {
  if (sResolutions.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(sResolutions.size()) - 1);
}

const ConfigSystem::Resolution* ConfigSystem::ResolutionAt(int index) {
  if (sResolutions.empty()) return nullptr;
  return &sResolutions[static_cast<size_t>(ClampResolutionIndex(index))];
}

void ConfigSystem::SetScreenApplier(ScreenApplier apply) { Applier() = std::move(apply); }
bool ConfigSystem::HasScreen() { return static_cast<bool>(Applier()); }

void ConfigSystem::ApplyScreen(int resolution_index, bool fullscreen) {
  const Resolution* r = ResolutionAt(resolution_index);
  if (r != nullptr && Applier()) Applier()(r->width, r->height, fullscreen);
}

int ConfigSystem::QualityCount() { return engine::kQualityLevels; }
int ConfigSystem::ClampQualityIndex(int index) { return std::clamp(index, 0, engine::kQualityLevels - 1); }
void ConfigSystem::ApplyQuality(int quality_index) { engine::SetQuality(ClampQualityIndex(quality_index)); }
std::string ConfigSystem::QualityTextKey(int quality_index) {
  return "Config_Quality" + std::to_string(ClampQualityIndex(quality_index));
}

void ConfigSystem::Apply(const SaveData::ConfigSetting& iConfig) {
  Lang::Now = iConfig.Language == Lang::Type::En ? Lang::Type::En : Lang::Type::Jp;
  ApplyQuality(iConfig.QualityIndex);
  ApplyScreen(iConfig.ResolutionIndex, iConfig.IsFullScreen);
  SetFastMode(iConfig.FastMode);
  engine::SetReducedMotion(iConfig.ReducedMotion);
}

}  // namespace alpenglow

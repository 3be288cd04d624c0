#pragma once
// The settings system: the resolutions the settings offer (fractions of the display's size,
// landscape) and how a settings record takes effect: language, quality level, screen mode,
// fast mode and reduced motion. The list, the screen hook and fast mode belong to the current
// context (each game or simulated world has its own). The title applies the saved record at every entry; the
// settings window applies each change at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progress/save_data.h"

namespace alpenglow {

class ConfigSystem {
 public:
  struct Resolution {
    std::string name;
    int width = 0;
    int height = 0;
  };

  // Builds the list from the display's size (its largest mode).
  static void Initialize(int display_width, int display_height);
  static const std::vector<Resolution>& Resolutions();
  // The entry for a stored index, clamped into the list; null when the list is empty.
  static const Resolution* ResolutionAt(int index);
  static int ClampResolutionIndex(int index);
  static float AspectRatio();

  // How the screen is set (width, height, full screen); unset, nothing is (headless, --window).
  using ScreenApplier = std::function<void(int, int, bool)>;
  static void SetScreenApplier(ScreenApplier apply);
  static bool HasScreen();
  // The entry at the index (clamped), as a full-screen window or a window.
  static void ApplyScreen(int resolution_index, bool fullscreen);

  // The engine's quality levels (Low, Medium, High); an index is clamped to them.
  static int QualityCount();
  static int ClampQualityIndex(int index);
  static void ApplyQuality(int quality_index);
  // The text key of a level's name ("Config_Quality0"...).
  static std::string QualityTextKey(int quality_index);

  // Fast mode: the battle's waits, introduction, action timeline and result count run at this
  // many times their speed (the rules and their order do not change).
  static void SetFastMode(bool on);
  static bool FastMode();
  static float FlowSpeed() { return FastMode() ? 2.0f : 1.0f; }

  // Everything a stored record decides: language, quality, screen, fast mode, reduced motion.
  static void Apply(const SaveData::ConfigSetting& iConfig);
  // A language asked for on the command line: it holds over the saved one (the save keeps its
  // own) until the player picks a language; nullopt leaves the choice to the save.
  static void SetLanguageOverride(std::optional<Lang::Type> iLanguage);
};

}  // namespace alpenglow

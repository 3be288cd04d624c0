#pragma once
// Where the settings window is opened, which decides its scene buttons, and the hooks through
// which the scenes that own those buttons' actions answer them. A hook left unset keeps the
// window's own behaviour (the give-up wipes to the world map; no download button).
#include <functional>

namespace alpenglow {

class GameContext;
namespace engine {
class Component;
}

enum class ConfigPlace { Other, Title, Battle, WorldMap, Music };

// The place of the scene running now (by the scene list's names).
ConfigPlace CurrentConfigPlace();

struct ConfigHooks {
  // The battle gives the climb up as a loss (it scores the climb and leads to the world map).
  std::function<void()> give_up;
  // True while some music bank is not mounted: the title then offers the download.
  std::function<bool()> music_missing;
  // Opens the music load window in its settings mode; the settings window waits while it is
  // there (null: none opened).
  std::function<engine::Component*()> open_download;
  // Stops the music room's own work before the window leaves it.
  std::function<void()> music_exit;

  // The current context's hooks (each game or simulated world has its own set).
  static ConfigHooks& Get();
  // A scene's own context's hooks (a driver sets them in its world's: `world().context()`).
  static ConfigHooks& Of(GameContext& context);
};

}  // namespace alpenglow

#pragma once
// The developer window: Dear ImGui panels over the game, toggled with a key (F12 by default).
// Only in a window; headless (or built without ImGui) Init() says no and nothing happens.
#include <functional>
#include <string>
#include <vector>

#include "engine/input_state.h"

struct SDL_Texture;

namespace alpenglow::engine {

class App;

class DevWindow {
 public:
  explicit DevWindow(App& app);
  DevWindow(const DevWindow&) = delete;
  DevWindow& operator=(const DevWindow&) = delete;
  ~DevWindow();

  bool Init();
  bool ready() const { return ready_; }
  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void SetToggleKey(Key key) { toggle_ = key; }

  // A panel drawn with ImGui calls inside its own window while the developer window shows.
  int AddPanel(std::string title, std::function<void()> body);
  void RemovePanel(int token);

  // Widgets for a panel's body, so the game's panels need no ImGui of their own (without ImGui
  // they show nothing and change nothing).
  static bool Checkbox(const char* label, bool* value);
  static void Text(const std::string& text);

 private:
  struct Panel {
    int token;
    std::string title;
    std::function<void()> body;
  };
  void DrawFrame();
  void EnginePanel();

  App& app_;
  bool ready_ = false;
  bool visible_ = false;
  Key toggle_;
  int draw_hook_ = 0;
  int next_panel_ = 1;
  std::vector<Panel> panels_;
  SDL_Texture* font_texture_ = nullptr;
};

}  // namespace alpenglow::engine

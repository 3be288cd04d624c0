/*
 * Runs Dear ImGui on the app's SDL window and renderer, drawing a statistics panel and then the
 * registered ones. Init installs two callbacks that capture this: an event hook that handles the
 * toggle key and feeds ImGui, and a draw hook that builds a frame while the window is visible. The
 * destructor takes both out before ImGui shuts down. Without ALPENGLOW_HAS_IMGUI, Init fails and
 * drawing does nothing, though panels can still be registered.
 */
#include "engine/dev_window.h"

#include <SDL.h>

#include "engine/app.h"
#include "engine/engine_log.h"

#ifdef ALPENGLOW_HAS_IMGUI
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>
#endif

namespace alpenglow::engine {

DevWindow::DevWindow(App& app) : app_(app), toggle_(KeyFromName("F12")) {}

#ifdef ALPENGLOW_HAS_IMGUI

namespace {

// ImGui's draw lists as SDL geometry. Its vertex has SDL's layout of point, uv and packed
// RGBA, so SDL reads the lists in place.
void RenderDrawData(SDL_Renderer* renderer, ImDrawData* data) {
  if (!data || data->CmdListsCount == 0) return;
  float sx = data->FramebufferScale.x, sy = data->FramebufferScale.y;
  // Vertices and clips are in ImGui's display units; the scale turns them into framebuffer pixels,
  // so at scale 2 a vertex at 100 lands on pixel 200.
  SDL_RenderSetScale(renderer, sx, sy);
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    const ImDrawVert* vtx = list->VtxBuffer.Data;
    const ImDrawIdx* idx = list->IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        cmd.UserCallback(list, &cmd);
        continue;
      }
      ImVec2 off = data->DisplayPos;
      // ClipRect holds two corners, while SDL wants an origin and a size: corners (10, 20) and
      // (110, 70) with DisplayPos at zero give 100 by 50 at (10, 20).
      SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - off.x), static_cast<int>(cmd.ClipRect.y - off.y),
                    static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      // A command's indices count from its VtxOffset, so the base pointer moves there and the
      // vertex count shrinks to match: 100 vertices with offset 40 leave 60.
      const ImDrawVert* v = vtx + cmd.VtxOffset;
      const int stride = static_cast<int>(sizeof(ImDrawVert));
      SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), &v->pos.x, stride,
                            reinterpret_cast<const SDL_Color*>(&v->col), stride, &v->uv.x, stride,
                            list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), idx + cmd.IdxOffset,
                            static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  // Clip and scale are renderer state; later drawing would otherwise inherit those of the last
  // command.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetScale(renderer, 1.0f, 1.0f);
}

}  // namespace

// Once it has succeeded, further calls return true without installing the hooks again. A failed
// call leaves ready_ false, so it can be retried and the destructor has nothing to undo.
bool DevWindow::Init() {
  if (ready_) return true;
  Platform& platform = app_.platform();
  if (platform.headless() || !platform.sdl_window() || !platform.sdl_renderer()) return false;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no file next to the game
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForSDLRenderer(platform.sdl_window())) {
    ImGui::DestroyContext();
    Log::Warning("developer window: ImGui could not start");
    return false;
  }
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  font_texture_ = SDL_CreateTexture(platform.sdl_renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (font_texture_) {
    // The last argument is the length of a row in bytes, at 4 bytes a pixel: a width of 512 gives
    // 2048.
    SDL_UpdateTexture(font_texture_, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(font_texture_, SDL_BLENDMODE_BLEND);
  }
  // ImGui hands this id back through GetTexID, where RenderDrawData casts it to an SDL_Texture
  // again.
  io.Fonts->SetTexID(static_cast<ImTextureID>(font_texture_));

  platform.SetEventHook([this](const SDL_Event& e) {
    // Tested before visible_, so the key can also open a hidden window. Repeats are ignored, or
    // holding the key would flip it on and off.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && static_cast<Key>(e.key.keysym.scancode) == toggle_) {
      visible_ = !visible_;
      return true;
    }
    if (!visible_) return false;
    ImGui_ImplSDL2_ProcessEvent(&e);
    const ImGuiIO& in = ImGui::GetIO();
    switch (e.type) {
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL: return in.WantCaptureMouse;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
      case SDL_TEXTINPUT: return in.WantCaptureKeyboard;
      default: return false;
    }
  });
  draw_hook_ = app_.AddDrawHook([this](Renderer&) { DrawFrame(); });
  ready_ = true;
  return true;
}

// The draw hook uses the ImGui context and both hooks use this object, so they go first. The app,
// its platform and its SDL renderer must still exist here.
DevWindow::~DevWindow() {
  if (!ready_) return;
  app_.RemoveDrawHook(draw_hook_);
  app_.platform().SetEventHook(nullptr);
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  if (font_texture_) SDL_DestroyTexture(font_texture_);
}

void DevWindow::EnginePanel() {
  const GameTime& t = app_.world().time();
  const DrawCounters& d = app_.renderer().counters();
  ImGui::Begin("Engine", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::Text("frame %lld  delta %.1f ms", t.frame, static_cast<double>(t.frame_delta) * 1000.0);
  const SceneInfo* scene = app_.world().scenes().active();
  ImGui::Text("scene %s  (%.1f s)", scene ? scene->name.c_str() : "-", t.time_since_scene_load);
  ImGui::Text("objects %zu  routines %zu  tweens %zu", app_.world().object_count(), app_.world().routines().count(),
              app_.world().tweens().count());
  ImGui::Text("drawn: rects %lld  circles %lld  textures %lld  batches %lld", d.rects, d.circles, d.textures, d.batches);
  ImGui::Text("text cache: %zu textures, %zu layouts", app_.text().cached_textures(), app_.text().cached_layouts());
  ImGui::End();
}

void DevWindow::DrawFrame() {
  if (!visible_) return;
  app_.renderer().Flush();  // ImGui draws straight to SDL, after what is batched so far
  // The backend's NewFrame fills in display size and elapsed time, which ImGui::NewFrame then
  // reads.
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  EnginePanel();
  float y = 150.0f;  // the panels start stacked under the engine's, clear of each other
  // The loop runs over a copy, so a body may add or remove panels; the change shows from the next
  // frame.
  for (const Panel& p : std::vector<Panel>(panels_)) {
    // Applies only the first time a window appears (y is 150, 310, 470 and so on), so a panel that
    // was dragged stays where it was put.
    ImGui::SetNextWindowPos(ImVec2(10.0f, y), ImGuiCond_FirstUseEver);
    y += 160.0f;
    // ImGui identifies windows by title, so panels with equal titles share one window. End must
    // follow even when Begin reports a collapsed window.
    ImGui::Begin(p.title.c_str());
    if (p.body) p.body();
    ImGui::End();
  }
  ImGui::Render();
  RenderDrawData(app_.platform().sdl_renderer(), ImGui::GetDrawData());
  // The engine's own clip is set again by its next clip change or frame.
}

bool DevWindow::Checkbox(const char* label, bool* value) { return ImGui::Checkbox(label, value); }
void DevWindow::Text(const std::string& text) { ImGui::TextUnformatted(text.c_str()); }

#else  // built without ImGui

bool DevWindow::Checkbox(const char*, bool*) { return false; }
void DevWindow::Text(const std::string&) {}

bool DevWindow::Init() {
  Log::Warning("developer window: this build has no ImGui");
  return false;
}

DevWindow::~DevWindow() = default;
void DevWindow::DrawFrame() {}
void DevWindow::EnginePanel() {}

#endif

// Tokens count up from 1 and are not reused, so an old token cannot remove a newer panel. An
// unknown token removes nothing.
int DevWindow::AddPanel(std::string title, std::function<void()> body) {
  int token = next_panel_++;
  panels_.push_back({token, std::move(title), std::move(body)});
  return token;
}

void DevWindow::RemovePanel(int token) {
  std::erase_if(panels_, [token](const Panel& p) { return p.token == token; });
}

}  // namespace alpenglow::engine

#pragma once
// Resources by path: templates ("UI/Prefabs/UI_ConfirmDialog") are functions that build an
// object tree; textures come from image files under the asset folder or are made in code.
// A missing resource logs an error and gives null.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/texture.h"

namespace alpenglow::engine {

class GameObject;
class World;
class RenderBackend;

class Resources {
 public:
  // Builds a template's objects under `parent` (null: a root) and returns the top object.
  using TemplateFactory = std::function<GameObject*(World& world, GameObject* parent)>;

  explicit Resources(std::string asset_root = {}) : asset_root_(std::move(asset_root)) {}

  void SetAssetRoot(std::string root) { asset_root_ = std::move(root); }
  const std::string& asset_root() const { return asset_root_; }
  // Textures are made through this back end; without one, textures cannot be loaded.
  void SetBackend(RenderBackend* backend) { backend_ = backend; }

  void RegisterTemplate(std::string path, TemplateFactory factory);
  bool HasTemplate(std::string_view path) const;
  GameObject* Instantiate(std::string_view path, World& world, GameObject* parent = nullptr) const;

  // An image file below the asset folder ("Textures/Fade/Circle.png"; ".png" is tried when the
  // path has no extension), loaded once and kept.
  TexturePtr LoadTexture(std::string_view path);
  // A texture made from RGBA pixels, kept under `name` for later lookups.
  TexturePtr CreateTexture(std::string name, int width, int height, const uint8_t* rgba);
  // A loaded or made texture by name; null (with an error line) when there is none.
  TexturePtr FindTexture(std::string_view name) const;
  void ReleaseTextures() { textures_.clear(); }

 private:
  std::string asset_root_;
  RenderBackend* backend_ = nullptr;
  std::map<std::string, TemplateFactory, std::less<>> templates_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

// True for a relative path that stays inside its folder (no "..", no absolute path).
bool IsSafeRelativePath(std::string_view path);

}  // namespace alpenglow::engine

/*
 * Keeps two maps by name: functions that build object trees, and textures loaded from image files
 * or made from raw pixels. LoadTexture goes from the cache through the path check, file search,
 * decoding and conversion to the back end, and keeps what it gets. SetBackend has to be called
 * before textures can be made.
 */
#include "engine/resources.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/engine_log.h"
#include "engine/render_backend.h"

namespace alpenglow::engine {

// Judges the text alone, without looking at the disk. "Textures/../a.png" is refused for its ".."
// part although it would still end inside the folder.
bool IsSafeRelativePath(std::string_view path) {
  if (path.empty()) return false;
  std::filesystem::path p{std::string(path)};
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

void Resources::RegisterTemplate(std::string path, TemplateFactory factory) {
  if (!factory) return;
  // Registering a path again replaces its factory.
  templates_[std::move(path)] = std::move(factory);
}

bool Resources::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

GameObject* Resources::Instantiate(std::string_view path, World& world, GameObject* parent) const {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    Log::Error("resource not found: " + std::string(path));
    return nullptr;
  }
  GameObject* made = it->second(world, parent);
  if (!made) Log::Error("resource " + std::string(path) + " built nothing");
  return made;
}

TexturePtr Resources::LoadTexture(std::string_view path) {
  // The cache comes before the path check, so a texture made in code is found here whatever its
  // name looks like.
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  if (!IsSafeRelativePath(path)) {
    Log::Error("resource path refused: " + std::string(path));
    return nullptr;
  }
  if (!backend_) {
    Log::Error("resource " + std::string(path) + ": no renderer to make textures with");
    return nullptr;
  }
  std::filesystem::path file = std::filesystem::path(asset_root_) / std::string(path);
  std::error_code ec;
  // The bare name wins if such a file exists; ".png" is added just when it does not and the path
  // has no extension.
  if (!std::filesystem::is_regular_file(file, ec) && !file.has_extension()) file += ".png";
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Error("resource not found: " + std::string(path));
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Error("resource " + std::string(path) + " unreadable: " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("resource " + std::string(path) + ": " + SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    // Copied row by row because the surface's pitch may be larger than w * 4, while CreateTexture
    // wants rows with no gaps.
    std::memcpy(pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  TexturePtr texture = backend_->CreateTexture(rgba->w, rgba->h, pixels.data());
  SDL_FreeSurface(rgba);
  // A failure is not kept, so a later call tries again. The key is the path as given: "a" and
  // "a.png" become separate entries.
  if (texture) textures_.emplace(std::string(path), texture);
  return texture;
}

TexturePtr Resources::CreateTexture(std::string name, int width, int height, const uint8_t* rgba) {
  if (!backend_) {
    Log::Error("texture " + name + ": no renderer to make textures with");
    return nullptr;
  }
  TexturePtr texture = backend_->CreateTexture(width, height, rgba);
  if (!texture) {
    Log::Error("texture " + name + " could not be made");
    return nullptr;
  }
  // Assignment replaces a texture already kept under this name.
  textures_[std::move(name)] = texture;
  return texture;
}

TexturePtr Resources::FindTexture(std::string_view name) const {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  Log::Error("resource not found: " + std::string(name));
  return nullptr;
}

}  // namespace alpenglow::engine

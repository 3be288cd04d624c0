#pragma once
// The two basic visible components: an image (a texture or a plain colour filling the object's
// rectangle) and a text label. Both follow their object's placement and group alpha.
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/text_system.h"
#include "engine/texture.h"

namespace alpenglow::engine {

class ImageView : public Component {
 public:
  ImageView() = default;
  explicit ImageView(Color color) : color_(color) {}
  ImageView(TexturePtr texture, Color tint = Color::White()) : texture_(std::move(texture)), color_(tint) {}

  void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
  const TexturePtr& texture() const { return texture_; }
  // Plain colour without a texture, tint with one.
  void SetColor(Color color) { color_ = color; }
  Color color() const { return color_; }
  // Part of the texture to show, in texture pixels.
  void SetSource(std::optional<Rect> source) { source_ = source; }

  void Draw(DrawContext& context) override;

 private:
  TexturePtr texture_;
  Color color_ = Color::White();
  std::optional<Rect> source_;
};

class TextView : public Component {
 public:
  TextView() = default;
  explicit TextView(std::string text, TextDrawOptions options = {}) : text_(std::move(text)), options_(options) {}

  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& text() const { return text_; }
  TextDrawOptions& options() { return options_; }
  void SetColor(Color color) { options_.color = color; }
  void SetSize(int size) { options_.size = size; }
  // The size the text wants (for fitting windows and balloons to it); zero without a text system.
  Vec2 PreferredSize() const;

  // The label's pivot is its object's pivot; the block is wrapped to max_width when set.
  void Draw(DrawContext& context) override;

 private:
  std::string text_;
  TextDrawOptions options_;
};

}  // namespace alpenglow::engine

#pragma once
// A scene whose real content comes later: it shows its name, and the current climb.
#include <string>

#include "engine/component.h"

namespace alpenglow {

class PlaceholderScene : public engine::Component {
 public:
  explicit PlaceholderScene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void Draw(engine::DrawContext& context) override;

 private:
  std::string name_;
};

}  // namespace alpenglow

#pragma once
// The deal's caption over the stage: the area caption ("DealFirst") and the mountain's name.
#include <string>

#include "engine/component.h"

namespace alpenglow {

class DealCaption : public engine::Component {
 public:
  // The mountain is looked up by label when drawn, in the language of the moment.
  explicit DealCaption(std::string iMountainLabel) : mMountain(std::move(iMountainLabel)) {}
  const std::string& mountain() const { return mMountain; }

  void Draw(engine::DrawContext& context) override;

 private:
  std::string mMountain;
};

}  // namespace alpenglow

#pragma once
// What the deal shows besides its windows: the caption over the stage (the area caption
// "DealFirst" and the mountain's name), and on the Fuji mountain the companion's three cards
// dropping into the deck when the deal hands them over.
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

// Watches the running deal; once it has handed the companion's cards over, they fly in.
class DealGiftFlights : public engine::Component {
 public:
  bool shown() const { return mShown; }

 protected:
  void Update() override;

 private:
  bool mShown = false;
};

}  // namespace alpenglow

#pragma once
// The unlock window of one level reached: every card and gear the level records name is
// unlocked in the save (EnableCard / EnableGear) and shown growing in. Its button closes it. It
// carries no Binder: the result sequence keeps running while it is open.
//
// Choices without a pointer: "Close" (`Close()`).
//
// On screen (window mode only): the cards as card widgets ("UnlockCard<i>") and the gears as
// gear widgets ("UnlockGear<i>") with their names; "UnlockOk", Enter or Space closes it.
#include <string>
#include <vector>

#include "engine/component.h"
#include "flow/deal_camp_choices.h"

namespace alpenglow {

class UIUnlock : public engine::Component {
 public:
  struct Item {
    bool IsCard = true;
    int Type = 0;  // the Card::Type or Gear::Type value
    bool operator==(const Item&) const = default;
  };

  // Plays "SE2_Unlock" and places the window under the modal root; Setup fills it.
  static UIUnlock* Create();

  // Unlocks and shows what level iLevel of the climber type brings; nothing, with an error
  // line, when the level has no records.
  void Setup(int iLevel);
  void Close() { IsDone = true; }

  bool IsDone = false;
  float ShowScaleTime = 1.0f;

  int level() const { return mLevel; }
  const std::vector<Item>& Items() const { return mItems; }

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  int mLevel = 0;
  std::vector<Item> mItems;
};

}  // namespace alpenglow

/*
 * Shows what a level unlocks and enables it in the save. Create makes the window with its close
 * button; Setup, which has to follow, looks up the level's records, enables their cards and gears
 * and adds a widget for each of these. Scripts reach the button's Close through Choose.
 */
#include "flow/ui_unlock.h"

#include "core/log.h"
#include "data/db.h"
#include "engine/draw_components.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/tween_runner.h"
#include "engine/world.h"
#include "flow/deal_camp_draw.h"
#include "flow/flow_presentation.h"
#include "progress/save_data.h"
#include "shell/util.h"
#include "ui/ui_button.h"

namespace alpenglow {

namespace {
constexpr float kItemSpacing = 300.0f;
}

// Returns null when there is no world, so the caller has to check before calling Setup.
UIUnlock* UIUnlock::Create() {
  engine::World* w = Util::World();
  if (w == nullptr) {
    Log::Error("UIUnlock: no world to show the window in");
    return nullptr;
  }
  FlowPresentation::Current().sound->PlaySe("SE2_Unlock");
  engine::GameObject& o = w->CreateObject("UI_Unlock", Util::GetModalRoot());
  o.SetLocalPosition({960.0f, 520.0f});
  o.SetSize({1400.0f, 620.0f});
  o.SetPivot({0.5f, 0.5f});
  UIUnlock& u = o.AddComponent<UIUnlock>();
  // The button's callback holds the window by reference and must not run after the window is gone.
  UIButton::Create(o, "UnlockClose", "Ok", {0.0f, 230.0f}, {360.0f, 100.0f}, [&u] { u.Close(); });
  return &u;
}

void UIUnlock::Setup(int iLevel) {
  mLevel = iLevel;
  mItems.clear();
  SaveData* save = Util::Save();
  // Without a save, the records of PlayerTypes::Player are shown and nothing is enabled.
  const PlayerTypes type = save != nullptr ? save->PlayerType : PlayerTypes::Player;
  const std::vector<const MstLevelEntity*> records = DB::Level(type, iLevel);
  if (records.empty()) {
    Log::Error("アンロック対象がないよ");
    return;
  }
  for (const MstLevelEntity* r : records) {
    // The card goes first: a record that names both a card and a gear unlocks the card alone.
    if (r->CardType != Card::Type::None) {
      mItems.push_back(Item{true, static_cast<int>(r->CardType)});
      if (save != nullptr) save->EnableCard(r->CardType);
    } else if (r->GearType != Gear::Type::None) {
      mItems.push_back(Item{false, static_cast<int>(r->GearType)});
      if (save != nullptr) save->EnableGear(r->GearType);
    } else {
      Log::Warning("UIUnlock: a record of level " + std::to_string(iLevel) + " names neither a card nor a gear");
    }
  }
  // One widget per item, growing in with an overshoot.
  const float first = -kItemSpacing * static_cast<float>(static_cast<int>(mItems.size()) - 1) * 0.5f;
  // The row is centred on the window: three items stand at x -300, 0 and 300, two at -150 and 150.
  for (size_t i = 0; i < mItems.size(); ++i) {
    const Item& item = mItems[i];
    std::string name;
    if (item.IsCard) {
      const MstCardEntity* c = DB::Card(static_cast<Card::Type>(item.Type));
      name = c != nullptr ? c->GetName() : EnumName(static_cast<Card::Type>(item.Type));
    } else {
      const MstGearEntity* g = DB::Gear(static_cast<Gear::Type>(item.Type));
      name = g != nullptr ? g->GetName() : EnumName(static_cast<Gear::Type>(item.Type));
    }
    engine::GameObject& widget = world().CreateObject(item.IsCard ? "UnlockCard" : "UnlockGear", &object());
    widget.SetLocalPosition({first + kItemSpacing * static_cast<float>(i), -20.0f});
    widget.SetSize({260.0f, 80.0f});
    widget.SetPivot({0.5f, 0.5f});
    widget.AddComponent<engine::TextView>(name).options().align = engine::TextAlign::Center;
    FlowPresentation::Current().effects->Play("UI_LevelUpEmitter");
    // Zero scale keeps the widget unseen until the tween starts to grow it.
    widget.SetLocalScale(0.0f);
    world().tweens().ScaleTo(widget, 1.0f, ShowScaleTime).SetEase(engine::Ease::OutBack);
  }
}

FlowChoices UIUnlock::Choices() const {
  if (IsDone) return {};
  return {{"Close", true}};
}

bool UIUnlock::Choose(const std::string& iName) {
  if (IsDone || iName != "Close") {
    Log::Warning("UIUnlock: no choice " + iName + " now");
    return false;
  }
  Close();
  return true;
}

void UIUnlock::Draw(engine::DrawContext& c) {
  // Passes no lines, since the items are drawn by the TextViews on their own child objects.
  DrawFlowPanel(c, object().WorldRect(), "Lv " + std::to_string(mLevel), {});
}

}  // namespace alpenglow

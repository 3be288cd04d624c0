/*
 * Grants what a reached level brings and keeps the list that the window shows. Create makes the
 * object and its button, and Setup then reads the level records, unlocks each named item in the
 * save and fills mItems. The look is reached through the FlowViews hooks, which are skipped when
 * the app is headless, so unlocking works without a screen. Button, keys and Choose all end in
 * Close, which only raises IsDone and leaves the object alive.
 */
#include "flow/result/ui_unlock.h"

#include "core/log.h"
#include "data/db.h"
#include "data/enum_decls.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "engine/draw_components.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/world.h"
#include "engine/app.h"
#include "engine/input_state.h"
#include "flow/flow_presentation.h"
#include "flow/flow_views.h"
#include "progress/save_data.h"
#include "shell/util.h"
#include "ui/ui_button.h"

namespace alpenglow {

namespace {
bool InWindow() {
  const engine::App* app = engine::App::Current();
  return app != nullptr && !app->headless();
}
}  // namespace

UIUnlock* UIUnlock::Create() {
  engine::World* w = Util::World();
  if (w == nullptr) {
    Log::Error("UIUnlock: no world to show the window in");
    return nullptr;
  }
  FlowPresentation::Current().sound->PlaySe("SE2_Unlock");
  engine::GameObject& o = w->CreateObject("UI_Unlock", Util::GetModalRoot());
  o.SetLocalPosition(engine::kReferenceCentre);
  o.SetSize({1680.0f, 980.0f});
  o.SetPivot({0.5f, 0.5f});
  UIUnlock& u = o.AddComponent<UIUnlock>();
  // The callback keeps a reference to the component, so the button must not outlive the object it
  // is created under.
  UIButton::Create(o, "UnlockOk", "Ok", {0.0f, 372.0f}, {360.0f, 100.0f}, [&u] { u.Close(); });
  return &u;
}

void UIUnlock::Setup(int iLevel) {
  mLevel = iLevel;
  mItems.clear();
  SaveData* save = Util::Save();
  // Without a save the records of the default climber type are still listed, but nothing gets
  // unlocked.
  const PlayerTypes type = save != nullptr ? save->PlayerType : PlayerTypes::Player;
  const std::vector<const MstLevelEntity*> records = DB::Level(type, iLevel);
  if (records.empty()) {
    Log::Error("Unlock window opened with nothing to unlock");
    return;
  }
  for (const MstLevelEntity* r : records) {
    // A record yields one item at most: its gear is looked at only when it names no card.
    if (r->CardType != kNoCard) {
      mItems.push_back(Item{true, static_cast<int>(r->CardType)});
      if (save != nullptr) save->EnableCard(r->CardType);
    } else if (r->GearType != Gear::Type::None) {
      mItems.push_back(Item{false, static_cast<int>(r->GearType)});
      if (save != nullptr) save->EnableGear(r->GearType);
    } else {
      Log::Warning("UIUnlock: a record of level " + std::to_string(iLevel) + " names neither a card nor a gear");
    }
  }
  // One widget per item, growing in with an overshoot (on screen only).
  for (size_t i = 0; i < mItems.size(); ++i) FlowPresentation::Current().effects->Play("UI_LevelUpEmitter");
  // Runs after the loop because the layout depends on the final number of cards and gears.
  if (InWindow() && FlowViews().BuildUnlockView) FlowViews().BuildUnlockView(*this);
}

void UIUnlock::Update() {
  if (Util::IsModal()) return;  // a dialog above has the keys
  const engine::InputState& in = input();
  if (!IsDone && (in.key_down("Return") || in.key_down("Space") || in.key_down("Keypad Enter"))) Close();
}

FlowChoices UIUnlock::Choices() const {
  if (IsDone) return {};
  return {{"Close", true}};
}

bool UIUnlock::Choose(const std::string& iName) {
  // Once closed, even "Close" is refused, in line with the empty list from Choices.
  if (IsDone || iName != "Close") {
    Log::Warning("UIUnlock: no choice " + iName + " now");
    return false;
  }
  Close();
  return true;
}

void UIUnlock::Draw(engine::DrawContext& c) {
  if (InWindow() && FlowViews().DrawUnlock) FlowViews().DrawUnlock(c, *this);
}

}  // namespace alpenglow

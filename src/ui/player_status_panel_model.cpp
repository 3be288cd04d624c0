/*
 * Turns a climber's state into what the panel shows, with no drawing. EaseShown, LifeText and
 * PlayerModifierRow keep nothing between calls, while BatteryCells and ModifierFlushTracker
 * remember their last input to tell what grew. A row from PlayerModifierRow can be fed to the
 * tracker's Step, whose results are indices into that same row.
 */
#include "ui/player_status_panel_model.h"

#include <algorithm>

#include "battle/arithmetic.h"
#include "battle/player_status.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/help_enums.h"
#include "data/records.h"
#include "ui/c_font_color.h"

namespace alpenglow {

float EaseShown(float shown, float target, float rate, float dt) {
  // The clamp stops a long frame from overshooting: rate 5 with dt 0.5 gives 2.5, cut to 1, which
  // lands exactly on the target.
  const float k = std::clamp(rate * dt, 0.0f, 1.0f);
  return shown + (target - shown) * k;
}

std::string LifeText(float shownHP, int realMHP, int campAddMHP) {
  std::string s = std::to_string(RoundHalfEven(shownHP)) + " / " + std::to_string(realMHP);
  // Plain colouring: with help colouring every digit would take the card's number colour and the
  // bonus would not look raised at all.
  if (campAddMHP > 0) s += CFontColor::ColoredString(CFontColor::Type::StatusNumUp, " +" + std::to_string(campAddMHP), false);
  return s;
}

bool BatteryCells::Update(int iMBP, int iBP) {
  // Cleared before the early return, so a flash lasts for one call only.
  for (BatteryCell& c : cells_) c.Flash = false;
  if (iMBP == mbp_ && iBP == bp_) return false;
  mbp_ = iMBP;
  bp_ = iBP;
  for (size_t i = 0; i < cells_.size(); ++i) {
    const int n = static_cast<int>(i);
    BatteryCell& c = cells_[i];
    c.Shown = n < iMBP;
    c.Charged = c.Shown && n < iBP;
    // last_bp_ still holds the earlier charge here: going from 2 to 4 flashes cells 2 and 3, and a
    // drop flashes none.
    c.Flash = c.Charged && n >= last_bp_;
  }
  last_bp_ = iBP;
  return true;
}

std::vector<ModifierEntry> PlayerModifierRow(const PlayerStatus& iStatus) {
  using H = HelpTextType;
  std::vector<ModifierEntry> row;
  auto add = [&](const char* pic, H help, int v) {
    if (v > 0) row.push_back({pic, help, v, Condition::Type::None});
  };
  add("AttackPlus", H::RoundAtkPow, iStatus.BuffRound.Attack);
  add("AttackTempPlus", H::TempAtkPow, iStatus.BuffTemp.Attack);
  add("AttackTempNextPlus", H::NextTempAtkPow, iStatus.BuffNextTemp.Attack);
  add("DefencePlus", H::RoundDefPow, iStatus.BuffRound.Defence);
  add("DefenceTempPlus", H::TempDefPow, iStatus.BuffTemp.Defence);
  add("DefenceTempNextPlus", H::NextTempDefPow, iStatus.BuffNextTemp.Defence);
  add("SM_Marching", H::ChainPow, iStatus.ChainPowCount);
  iStatus.Conditions.ForEach([&](Condition::Type t, int stacks) {
    const MstConditionEntity* c = DB::Condition(t);
    row.push_back({c != nullptr ? c->Image : std::string(), c != nullptr ? c->Help : H::None, stacks, t});
  });
  return row;
}

std::vector<int> ModifierFlushTracker::Step(const std::vector<ModifierEntry>& shown) {
  std::vector<int> flush;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i].Help == HelpTextType::None) continue;
    auto it = last_.find(shown[i].Help);
    // A help type absent from the last call counts as new. Entries without a help type have no key
    // to be remembered by, so they are skipped.
    if (it == last_.end() || it->second < shown[i].Value) flush.push_back(static_cast<int>(i));
  }
  // Rebuilt from scratch so that a modifier that vanished is forgotten and flushes again when it
  // returns, even with the same value.
  last_.clear();
  for (const ModifierEntry& e : shown) {
    if (e.Help != HelpTextType::None) last_[e.Help] = e.Value;
  }
  return flush;
}

}  // namespace alpenglow

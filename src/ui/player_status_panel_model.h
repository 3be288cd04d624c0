#pragma once
// The player panel's arithmetic without the screen: shown numbers that ease toward the real
// ones, the life text, the battery cells, the buff and condition row and when a modifier flushes.
#include <map>
#include <string>
#include <vector>

#include "data/condition_enums.h"
#include "data/help_enums.h"


namespace alpenglow {

class PlayerStatus;

// shown += (target - shown) * clamp(rate * dt, 0, 1).
float EaseShown(float shown, float target, float rate, float dt);

// "{hp} / {mhp}" with the shown life rounded half to even and the real maximum; a camp's bonus
// maximum follows as " +{n}" in the raised colour.
std::string LifeText(float shownHP, int realMHP, int campAddMHP);

struct BatteryCell {
  bool Shown = false;
  bool Charged = false;
  bool Flash = false;  // became charged since the last change
  bool operator==(const BatteryCell&) const = default;
};

// The battery row: rebuilt only when the capacity or the charge changed.
class BatteryCells {
 public:
  explicit BatteryCells(int iMaxNum = 10) : cells_(static_cast<size_t>(iMaxNum)) {}
  // False (nothing changed, flashes cleared) when capacity and charge are as before.
  bool Update(int iMBP, int iBP);
  const std::vector<BatteryCell>& Cells() const { return cells_; }
  int MaxNum() const { return static_cast<int>(cells_.size()); }

 private:
  std::vector<BatteryCell> cells_;
  int mbp_ = 0;
  int bp_ = 0;
  int last_bp_ = 0;
};

struct ModifierEntry {
  std::string Picture;  // picture name
  HelpTextType Help = HelpTextType::None;
  int Value = 0;
  Condition::Type Cond = Condition::Type::None;  // None for the buff rows
  bool operator==(const ModifierEntry&) const = default;
};

// The buff rows (those above 0) followed by the climber's conditions in map order.
std::vector<ModifierEntry> PlayerModifierRow(const PlayerStatus& iStatus);

// Remembers the values of the previous frame by help type and tells which icons flush.
class ModifierFlushTracker {
 public:
  // The indices of `shown` that are new or grew since the previous call.
  std::vector<int> Step(const std::vector<ModifierEntry>& shown);

 private:
  std::map<HelpTextType, int> last_;
};

}  // namespace alpenglow

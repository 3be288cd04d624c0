/*
 * Picks a card's auto gear by scanning its gear fields in a fixed order and taking the first
 * positive one.
 */
#include "battle/auto_gear_type.h"

#include <utility>

#include "core/log.h"
#include "data/card_names.h"
#include "data/gear_enums.h"

namespace alpenglow {

AutoGearType GetAutoGear(const MstCardEntity& iCard) {
  using A = AutoGearType;
  // The order decides ties: a card with both Walker and Charger above 0 builds a Walker. Zero and
  // negative values are passed over.
  const std::pair<int, A> fields[] = {
      {iCard.Walker, A::Walker},   {iCard.Roader, A::Roader},   {iCard.Floater, A::Floater},
      {iCard.Balbum, A::Balbum},   {iCard.Cheerer, A::Cheerer}, {iCard.Charm, A::Charm},
      {iCard.Generator, A::Generator}, {iCard.Turbine, A::Turbine}, {iCard.Charger, A::Charger},
  };
  for (const auto& [value, type] : fields) {
    if (value > 0) return type;
  }
  Log::Error("Unknown AutoGear " + EnumName(iCard.Type));
  return A::None;
}

}  // namespace alpenglow

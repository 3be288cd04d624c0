#pragma once
// Sample place records for looking at the stage before the shipped places exist.
#include <vector>

#include "data/records.h"

namespace alpenglow {

struct DemoPlace {
  MstMountLocationEntity record;
  EnemyAttack::Type hazard;
};

std::vector<DemoPlace> DemoPlaces();

}  // namespace alpenglow

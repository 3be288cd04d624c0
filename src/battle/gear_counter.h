#pragma once
// Gear and auto gear counters by the record's counter kind: Up counts from 0, Down starts at
// the record's first value and stops at 0, None is left as it is.
#include <cstdint>

#include "data/gear_enums.h"

namespace alpenglow {

inline void StartCounter(int32_t& ioCounter, Gear::Counter iKind, int iFirst) {
  switch (iKind) {
    case Gear::Counter::Up: ioCounter = 0; break;
    case Gear::Counter::Down: ioCounter = iFirst; break;
    case Gear::Counter::None: break;
  }
}

inline void StepCounter(int32_t& ioCounter, Gear::Counter iKind, int iV) {
  switch (iKind) {
    case Gear::Counter::Down: ioCounter = ioCounter - iV < 0 ? 0 : ioCounter - iV; break;
    case Gear::Counter::Up: ioCounter += iV; break;
    case Gear::Counter::None: break;
  }
}

}  // namespace alpenglow

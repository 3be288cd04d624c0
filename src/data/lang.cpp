#include "data/lang.h"

namespace alpenglow {

Lang::Type Lang::Now = Lang::Type::Jp;

}  // namespace alpenglow

// Money: stones paid out and gear prices paid.
#include <algorithm>

#include "battle/player_status.h"

namespace alpenglow {

void PlayerStatus::GainMoney(int iMoney) {
  Money += iMoney;
  MoneyByMountain += iMoney;
}

void PlayerStatus::UseMoney(int iPrice) { Money = std::max(0, Money - iPrice); }

}  // namespace alpenglow

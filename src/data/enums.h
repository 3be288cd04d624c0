#pragma once
// Every enumeration the game shares, with its members and their names. Prefer the one domain
// header a file needs (see enum_decls.h): what includes this recompiles whenever any list grows.
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "data/save_enums.h"

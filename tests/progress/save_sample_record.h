#pragma once
// A save record with something in every field, as after some hours of play. Built out of line
// so the tests that use it do not depend on the card and gear lists.
#include "progress/save_data.h"

namespace alpenglow::testing {

SaveData FilledRecord();

}  // namespace alpenglow::testing

#pragma once
// Checks of the whole master set after it is built: unique keys, references between tables,
// texts in both languages, and what the rules rely on.
#include "data/master_build.h"

namespace alpenglow {

void CheckMaster(MasterBuildResult& build);

// Text keys that the game's code shows; each must exist in the text table.
const std::vector<std::string>& RequiredTextKeys();

// What the battle rules rely on beyond the field types (its own file so the rules can extend it).
void CheckRuleAssumptions(const MstCard& data, const std::map<std::string, TableLayout>& layout,
                          DataErrors& errors);

// What the texts say: the glossary's terms, bracketed terms, placeholders, plurals, names that
// could be taken for one another (text_checks.cpp).
void CheckTextRules(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors);

// The numbers in gear, gizmo, hazard and help texts against the fields and constants the rules
// read (text_numbers.cpp).
void CheckTextNumbers(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors);

}  // namespace alpenglow

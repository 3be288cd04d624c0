/*
 * Parses indexed choice names and filters choice lists by their enabled flag.
 */
#include "flow/deal_camp_choices.h"

#include <cctype>

namespace alpenglow {

// At least one digit must follow the colon, and nothing else: "Take:12" gives 12, while "Take:",
// "Take:-1" and "Take:1x" give -1.
int ChoiceIndex(const std::string& iName, const std::string& iPrefix) {
  const std::string head = iPrefix + ":";
  if (iName.size() <= head.size() || iName.compare(0, head.size(), head) != 0) return -1;
  int value = 0;
  for (size_t i = head.size(); i < iName.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(iName[i]))) return -1;
    value = value * 10 + (iName[i] - '0');
    // Checked after each digit, so a long row of digits is refused before the int can overflow.
    if (value > 100000) return -1;
  }
  return value;
}

std::vector<std::string> EnabledChoiceNames(const FlowChoices& iChoices) {
  std::vector<std::string> names;
  for (const FlowChoice& c : iChoices) {
    if (c.enabled) names.push_back(c.name);
  }
  return names;
}

bool IsChoiceOpen(const FlowChoices& iChoices, const std::string& iName) {
  for (const FlowChoice& c : iChoices) {
    if (c.enabled && c.name == iName) return true;
  }
  return false;
}

}  // namespace alpenglow

#pragma once
// The choices a deal, camp or result window offers right now, for players without a pointer
// (the simulator, scripts, tests). Every window that asks the player something lists them with
// `Choices()` and carries one out with `Choose(name)`; the typed methods of the window do the
// same. A choice that is listed but disabled would be refused at this moment (a full deal, too
// little money); `Choose` refuses it with a log line and changes nothing.
#include <string>
#include <vector>

namespace alpenglow {

struct FlowChoice {
  // "Take:2", "Depart", "Talk", "Buy:1", "Rest", "Next", "Skip", "Close", ...
  std::string name;
  bool enabled = true;
  bool operator==(const FlowChoice&) const = default;
};

using FlowChoices = std::vector<FlowChoice>;

// "Take:3" with prefix "Take" gives 3; -1 when the name is not of that form.
int ChoiceIndex(const std::string& iName, const std::string& iPrefix);
// The enabled choices' names, in order.
std::vector<std::string> EnabledChoiceNames(const FlowChoices& iChoices);
// The choice is listed and enabled: `Choose(name)` would take it now.
bool IsChoiceOpen(const FlowChoices& iChoices, const std::string& iName);

}  // namespace alpenglow

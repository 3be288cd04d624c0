#pragma once
// The values that fill the placeholders "{0}" and "{1}" of the next text shown, kept by the
// current context (a world's texts never take a value another world set).
#include <string>
#include <vector>

namespace alpenglow {

class Msg {
 public:
  // Three empty values; called once when the run state starts.
  static void Initialize();
  static void Set(int iIndex, const std::string& iStr);
  static void Set(int iIndex, int iValue);
  // With exactly one or two placeholders "{d}" in the text, "{0}" and "{1}" are replaced by the
  // stored values; any other count gives the text unchanged. Other braces are left as they are.
  // A plural choice "{0|card|cards}" after a filled placeholder picks the form for its value:
  // the first for 1 (and -1), the second for every other value.
  static std::string Get(const std::string& iStr);

  static const std::vector<std::string>& Values() { return Data(); }

 private:
  static std::vector<std::string>& Data();
};

}  // namespace alpenglow

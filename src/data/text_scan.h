#pragma once
// Small text tools for the checks of the master texts: every displayed text pair of the tables,
// the numbers and placeholders in a text, and the form two names are compared in.
#include <string>
#include <string_view>
#include <vector>

#include "data/master_build.h"

namespace alpenglow {

// One displayed text: a Japanese/English field pair of a record ("Name"/"Name_en"), one side of it.
struct TextRef {
  std::string table;  // "Gear"
  size_t index = 0;   // record index in the table
  std::string field;  // "Info_en"
  bool english = false;
  std::string text;
};

// Every text of every table that has Japanese/English twins, in table and field order.
std::vector<TextRef> CollectTexts(const MstCard& data);

// "{d}" placeholders, by digit, in order of appearance.
std::vector<int> PlaceholdersOf(std::string_view text);

// A plural choice "{d|one|many}": its slot and the two forms.
struct PluralChoice {
  int slot = -1;
  size_t at = 0, length = 0;
  std::vector<std::string> forms;
};
std::vector<PluralChoice> PluralChoicesOf(std::string_view text);

// The numbers written in a text (ASCII and full-width digits, with decimals), placeholders and
// plural choices left out.
std::vector<double> NumbersIn(std::string_view text);

// The form in which two names count as the same: case folded, spaces and punctuation dropped,
// full-width letters made plain and katakana made hiragana.
std::string NameKey(std::string_view name);

}  // namespace alpenglow

#pragma once
// A text of the text table kept by its key (and the values of its placeholders) rather than as
// the words of one language: it is looked up each time it is read, so a window open while the
// language changes shows the new language at once. A literal is shown as it is.
//
//   TextRef title = TextRef::Key("FirstDeal_Choice", {std::to_string(limit)});
//   c.text->Draw(g, title.Get(), at, options);   // in the language of this frame
#include <string>
#include <vector>

namespace alpenglow {

struct TextRef {
  std::string key;
  std::vector<std::string> values;  // "{0}", "{1}"
  std::string literal;

  static TextRef Key(std::string iKey, std::vector<std::string> iValues = {});
  static TextRef Literal(std::string iText);

  bool empty() const { return key.empty() && literal.empty(); }
  // The words now; empty for an empty reference.
  std::string Get() const;
};

}  // namespace alpenglow

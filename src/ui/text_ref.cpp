/*
 * Resolves a text reference at the moment of reading, from its literal or from the text table by
 * key.
 */
#include "ui/text_ref.h"

#include "data/db.h"
#include "data/msg.h"

namespace alpenglow {

TextRef TextRef::Key(std::string iKey, std::vector<std::string> iValues) {
  TextRef t;
  t.key = std::move(iKey);
  t.values = std::move(iValues);
  return t;
}

TextRef TextRef::Literal(std::string iText) {
  TextRef t;
  t.literal = std::move(iText);
  return t;
}

std::string TextRef::Get() const {
  // A literal wins over a key; with neither, this returns the empty literal.
  if (!literal.empty() || key.empty()) return literal;
  if (values.empty()) return DB::Text(key);
  for (size_t i = 0; i < values.size(); ++i) Msg::Set(static_cast<int>(i), values[i]);
  return Msg::Get(DB::Text(key));
}

}  // namespace alpenglow

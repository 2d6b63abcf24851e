/*
 * Reads a column as text, and numbers through that text, so a missing column and one that spells
 * no number both end up as 0.
 */
#include "data/Row.h"

#include "base/NumberText.h"

namespace zumel {

const std::string& Row::text(std::string_view column) const {
  static const std::string none;
  const auto found = columns_.find(column);
  return found == columns_.end() ? none : found->second;
}

double Row::number(std::string_view column) const { return parseNumber(text(column)).value_or(0); }

int Row::integer(std::string_view column) const { return toInt(number(column)); }

}  // namespace zumel

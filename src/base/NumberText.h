// Numbers as text and back. Ids travel in either form, so there is exactly one way to convert.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumel {

// Whole numbers bare, others to 14 significant digits.
std::string numberText(double number);

// The finite decimal number that the whole text spells, surrounding white space aside.
std::optional<double> parseNumber(std::string_view text);

// Rounds towards zero and saturates; not-a-number gives 0. Safe where a plain cast is undefined.
int toInt(double number);

}  // namespace zumel

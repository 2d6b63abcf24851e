// Small helpers for text, above all the split family. Its delimiters are text patterns, and a match
// of nothing is no delimiter. Every part is trimmed; a delimiter at the very start or end adds no
// empty part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TextPattern.h"

namespace zumel {

std::string_view trim(std::string_view text);

// The name of one in a series of columns or keys: "span" and 2 give "span2".
std::string numbered(std::string_view stem, int number);

std::vector<std::string> split(std::string_view text, const TextPattern& delimiter);

// At most two parts: before and after the first, or the last, delimiter.
std::vector<std::string> splitFirst(std::string_view text, const TextPattern& delimiter);
std::vector<std::string> splitLast(std::string_view text, const TextPattern& delimiter);

// The text before the first `left`, and the text from there to the last `right`:
// "name(a,b)" gives "name" and "a,b".
std::vector<std::string> extractOut(std::string_view text, const TextPattern& left,
                                    const TextPattern& right);

}  // namespace zumel

// UTF-8 text as characters.
#pragma once

#include <string>
#include <string_view>

namespace zumel::utf8 {

bool isValid(std::string_view text);

// Each byte that belongs to no valid character becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

inline size_t length(std::string_view text) { return decode(text).size(); }

// A character that others would be shown as nothing, or as a turn of the text around it: a control
// character, a format character (zero-width spaces and joiners, bidirectional marks and overrides)
// or a separator of lines or paragraphs.
bool isHidden(char32_t character);

}  // namespace zumel::utf8

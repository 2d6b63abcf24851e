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

}  // namespace zumel::utf8

#include "base/Utf8.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>

namespace zumel::utf8 {
namespace {

// Takes one character off the front of a text that is not empty, or one bad byte.
std::optional<char32_t> takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || text.size() < following) return std::nullopt;
  char32_t character = lead & (0x3f >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xc0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3f);
  }

  constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  if (character < smallest[following] || character > 0x10ffff || surrogate) return std::nullopt;
  text.remove_prefix(following);
  return character;
}

struct Range {
  char32_t first, last;
};

// Unicode's controls, format characters and separators of lines and paragraphs, in order.
constexpr Range hidden[] = {
    {0x0000, 0x001f},   {0x007f, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},
    {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},
    {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x2028, 0x202e},
    {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},
    {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
    {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
};

}  // namespace

bool isHidden(char32_t character) {
  const auto* after = std::ranges::upper_bound(hidden, character, {}, &Range::first);
  return after != std::begin(hidden) && character <= std::prev(after)->last;
}

bool isValid(std::string_view text) {
  while (!text.empty()) {
    if (!takeCharacter(text)) return false;
  }
  return true;
}

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text).value_or(U'\ufffd');
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr unsigned leads[] = {0, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(leads[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) {
      text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
    }
  }
  return text;
}

}  // namespace zumel::utf8

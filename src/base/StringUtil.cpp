#include "base/StringUtil.h"

namespace zumel {
namespace {

using Match = std::optional<TextPattern::Match>;
using Parts = std::vector<std::string>;

Match findDelimiter(std::string_view text, const TextPattern& delimiter, size_t from) {
  Match match = delimiter.find(text, from);
  while (match && match->begin == match->end) match = delimiter.find(text, match->end + 1);
  return match;
}

// Adds the part between `from` and the match, and answers where the rest begins.
size_t addPartBefore(Parts& parts, std::string_view text, size_t from, Match match) {
  if (!match) return from;
  if (match->begin > 0) parts.emplace_back(trim(text.substr(from, match->begin - from)));
  return match->end;
}

Parts splitAt(std::string_view text, Match match) {
  Parts parts;
  const size_t rest = addPartBefore(parts, text, 0, match);
  if (rest < text.size()) parts.emplace_back(trim(text.substr(rest)));
  return parts;
}

}  // namespace

std::string_view trim(std::string_view text) {
  constexpr std::string_view whiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(whiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string numbered(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number);
}

Parts split(std::string_view text, const TextPattern& delimiter) {
  Parts parts;
  size_t rest = 0;
  while (const Match match = findDelimiter(text, delimiter, rest)) {
    rest = addPartBefore(parts, text, rest, match);
  }
  if (rest < text.size()) parts.emplace_back(trim(text.substr(rest)));
  return parts;
}

Parts splitFirst(std::string_view text, const TextPattern& delimiter) {
  return splitAt(text, findDelimiter(text, delimiter, 0));
}

Parts splitLast(std::string_view text, const TextPattern& delimiter) {
  Match last;
  while (const Match next = findDelimiter(text, delimiter, last ? last->begin + 1 : 0)) last = next;
  return splitAt(text, last);
}

Parts extractOut(std::string_view text, const TextPattern& left, const TextPattern& right) {
  Parts parts;
  const size_t rest = addPartBefore(parts, text, 0, findDelimiter(text, left, 0));
  const Parts inner = splitLast(text.substr(rest), right);
  if (!inner.empty()) parts.push_back(inner.front());
  return parts;
}

}  // namespace zumel

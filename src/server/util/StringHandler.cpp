/*
 * Parses and fills in short delimited texts. cutString does the splitting for both checkTime and
 * getNpcPos, so empty pieces vanish there too and later ones move up a place.
 */
#include "server/util/StringHandler.h"

#include <array>

#include "data/Row.h"

namespace zumel::server::StringHandler {

std::vector<std::string> cutString(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t begin = 0; begin < text.size();) {
    // Without a further separator the piece runs to the end of the text, and begin then passes it,
    // which ends the loop.
    const size_t end = std::min(text.find(separator, begin), text.size());
    if (end > begin) pieces.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return pieces;
}

std::string replace(std::string_view text, const Value& values) {
  std::string result;
  for (size_t close = 0; (close = text.find('}')) != text.npos; text.remove_prefix(close + 1)) {
    // The nearest brace before the closing one counts: in "{a{b}" the key is "b", and "{a" stays
    // as text.
    const size_t open = text.rfind('{', close);
    const Value value =
        open == text.npos ? Value() : values[text.substr(open + 1, close - open - 1)];
    // An unknown key, or a closing brace without an opening one, leaves the text as it was
    // written.
    result += value.isNull() ? text.substr(0, close + 1) : text.substr(0, open);
    result += value.text();
  }
  return result.append(text);
}

std::optional<std::string> checkTime(std::string_view pattern, const std::tm& date) {
  if (Row::isNull(pattern)) return "0";
  constexpr size_t weekday = 3;
  const std::array current{date.tm_year + 1900, date.tm_mon, date.tm_mday, date.tm_wday,
                           date.tm_hour,        date.tm_min, date.tm_sec};

  std::string matched = "|";
  const std::vector<std::string> fields = cutString(pattern, '|');
  for (size_t i = 0; i < std::min(fields.size(), current.size()); ++i) {
    const std::vector<std::string> range = cutString(fields[i], '-');
    const auto holds = [&](int value) {
      // A field needs both ends: "5-5" can hold, a lone "5" cannot.
      return range.size() == 2 && Value(range[0]).number() <= value &&
             value <= Value(range[1]).number();
    };
    // Sunday is 0 in std::tm, so "5-7" fails for it at first and holds on the second test with 7.
    if (!holds(current[i]) && !(i == weekday && current[i] == 0 && holds(7))) return std::nullopt;
    matched += std::to_string(current[i]) + '|';
  }
  return matched;
}

Value::List getNpcPos(std::string_view text) {
  Value::List items;
  for (const std::string& item : cutString(text, '|')) {
    Value& parts = items.emplace_back(Value::array());
    for (const Value part : cutString(item, ':')) {
      // The size before the push is the index of the new part, so 2 and 3 are the third and
      // fourth.
      const bool coordinate = parts.size() == 2 || parts.size() == 3;
      parts.push(coordinate ? part.number() : part);
    }
  }
  return items;
}

}  // namespace zumel::server::StringHandler

// The small text formats of the server's design data.
// Kept for the host's scripts: nothing in this server calls these.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"

namespace zumel::server::StringHandler {

// Empty pieces are left out.
std::vector<std::string> cutString(std::string_view text, char separator);

// Each "{key}" becomes the map's value for that key. What is put in is not looked at again.
std::string replace(std::string_view text, const Value& values);

// Tests a date against "|2012-2099|0-11|1-31|": ranges of year, month (from 0), day, weekday (0 or
// 7 for Sunday), hour, minute and second, which may stop early. On success it gives the date's own
// fields in the same form, "|2013|2|5|"; a pattern that is none passes and gives "0".
std::optional<std::string> checkTime(std::string_view pattern, const std::tm& date);

// "a:b:10:20|c:d:30:40" as lists, whose third and fourth elements are numbers.
Value::List getNpcPos(std::string_view text);

}  // namespace zumel::server::StringHandler

/*
 * Fills gaps in records and keeps lists free of repeats, changing the caller's value in place.
 */
#include "server/util/ObjectUtil.h"

#include <algorithm>

namespace zumel::server {

void dataInit(Value& data, const Value& reference) {
  for (const auto& [key, wanted] : reference.map()) {
    Value member = data.has(key) ? data[key] : wanted;
    if (member.isMap() && wanted.isMap()) dataInit(member, wanted);
    // The member is a copy, so what the recursion filled in must be set back.
    data.set(key, member);
  }
}

void insertOnce(Value::List& list, const Value& value) {
  const auto same = [&](const Value& element) {
    return element == value || (!value.text().empty() && element.text() == value.text());
  };
  if (std::ranges::none_of(list, same)) list.push_back(value);
}

}  // namespace zumel::server

/*
 * Appends the events of an announcement, a list or a map, to the deque and files pointers to them
 * into pages.
 */
#include "client/operation/OperationModel.h"

namespace zumel {

void OperationModel::addData(const Value& events) {
  size_t position = 0;
  const auto add = [&](const Value& event) {
    // The braces evaluate from left to right, so `position` is already raised when it is compared
    // with 1.
    OpEvent& added =
        events_.emplace_back(OpEvent{event, std::to_string(++position), position == 1});
    // `position` starts again with each call, so an announcement opens a page of its own even if
    // the last has room: events 1, 8 and 15 each open one.
    if (position % maxCell == 1) pages_.emplace_back();
    pages_.back().push_back(&added);
  };
  if (events.isList()) {
    for (const Value& event : events.list()) add(event);
  } else {
    for (const auto& [key, event] : events.map()) add(event);
  }
}

}  // namespace zumel

// The operation events that the server has announced in this login, in pages of seven, in the order
// of their arrival. A later announcement adds pages and replaces nothing.
#pragma once

#include <deque>
#include <optional>

#include "base/Value.h"

namespace zumel {

struct OpEvent {
  Value data;             // As the server sent it: id, name, key, cmp, starts, ends, msg, b_award.
  std::string order;      // Its place within its announcement, from "1".
  bool selected = false;  // The first of each announcement, until its tab has been drawn once.
};

class OperationModel {
 public:
  static constexpr size_t maxCell = 7;
  // Pointers into it stay good: events are only ever added.
  using Page = std::vector<OpEvent*>;

  void addData(const Value& events);
  const std::vector<Page>& getData() const { return pages_; }

 private:
  std::deque<OpEvent> events_;
  std::vector<Page> pages_;
};

}  // namespace zumel

// The dots under a paged list, in a row that is centred on the node's position, and the arrows on
// either side of it.
#pragma once

#include "engine/Node.h"

namespace zumel {

class Page : public NodeOf<Page> {
 public:
  explicit Page(Engine& engine, int count = 0);

  int count() const { return count_; }
  void setCount(int count);
  // Pages count from 1.
  int current() const { return current_; }
  void update(int page);

 private:
  int count_;
  int current_ = 1;
};

// Each `apart` from the node's position, left and right.
class PageArrows : public NodeOf<PageArrows> {
 public:
  PageArrows(Engine& engine, double apart);
};

}  // namespace zumel

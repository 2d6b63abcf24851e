// The dots under a paged list, in a row that is centred on the node's position.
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

}  // namespace zumel

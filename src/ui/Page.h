// The dots under a paged list, in a row that is centred on the node's position, and the arrows on
// either side of it.
#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace zumel {

// One dot.
class PageItem : public NodeOf<PageItem, Sprite> {
 public:
  enum State { other = 1, current = 2 };

  explicit PageItem(Engine& engine);

  void setState(int state);
};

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
  std::vector<PageItem*> items_;
};

// Each `apart` from the node's position, left and right.
class PageArrows : public NodeOf<PageArrows> {
 public:
  PageArrows(Engine& engine, double apart);
};

}  // namespace zumel

// A clipped list of equal rows that scrolls under a finger. It holds nodes only for the rows in
// sight, and hands them other elements as it scrolls. Element 0 is the leftmost row of a horizontal
// list and the lowest of a vertical one, which nevertheless starts scrolled to its top.
#pragma once

#include <map>

#include "base/Subscription.h"
#include "engine/Node.h"

namespace zumel {

class TableView : public Node {
 public:
  enum class Direction { Horizontal, Vertical };

  // How far the list has moved from its left or top end.
  double scroll() const { return scroll_; }
  void scrollTo(double scroll);
  // To the right end, or the bottom of a vertical list, where its first element stands.
  void scrollToEnd() { scrollTo(maxScroll()); }

  // A list that takes no touches neither scrolls nor hands out taps, and lets touches pass.
  void setTouchEnabled(bool enabled);

 protected:
  TableView(Engine& engine, Size view, Size row);

  void setDirection(Direction direction);
  // A paged list comes to rest on the nearest row boundary; any other glides on a little.
  void setPaged() { paged_ = true; }
  // Fills the rows anew, and returns to the start.
  void reload(int count);

  int count() const { return count_; }
  // A row's length along the direction of scrolling.
  double rowLength() const;
  // Null for an element that is out of sight.
  Node* visibleRow(int index) const;

  // The row's own space starts at its lower left corner.
  virtual std::shared_ptr<Node> makeRow() = 0;
  virtual void fillRow(Node& row, int index) = 0;
  // A touch has ended without having scrolled the list.
  virtual void tapRow(Node& row, Point onStage) = 0;
  // The list has come to rest after a drag.
  virtual void onSettled() {}
  // The rows in sight have moved, or others have come.
  virtual void onScrolled() {}

  bool horizontal() const { return direction_ == Direction::Horizontal; }
  bool isPaged() const { return paged_; }
  // How far the list can move from its start; 0 when all its rows are in sight.
  double maxScroll() const;

 private:
  struct Drag {
    int64_t finger;
    double startedAt, startScroll;
    bool scrolling = false;
  };

  bool onTouch(const Touch& touch) override;
  void beginDrag(const Touch& touch);
  void followDrag(const Touch& touch);
  void endDrag(const Touch& touch);
  void settle();
  double restingPlace() const;

  double viewLength() const { return horizontal() ? width() : height(); }
  double along(Point onStage) const;
  void setScroll(double scroll);

  Size rowSize_;
  Direction direction_ = Direction::Horizontal;
  bool paged_ = false;
  bool touchEnabled_ = true;
  int count_ = 0;
  double scroll_ = 0;
  double speed_ = 0;  // Per step.
  std::optional<Drag> drag_;
  // On the scheduler, not an action: closing a screen must not leave its list between two pages.
  Subscription motion_;
  std::map<int, std::shared_ptr<Node>> rows_;
  Children spareRows_;
};

}  // namespace zumel

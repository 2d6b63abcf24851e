/*
 * Recycles a few row nodes while a long list scrolls. Every change of position goes through
 * setScroll(), which puts rows that left the view on a spare pile, takes spares for those that
 * enter it, and places them all. A touch starts a drag that samples the list's speed at each step.
 * When the finger lifts, the list either reports a tap or eases to restingPlace() through
 * settle().
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace zumel {
namespace {

constexpr double dragThreshold = 10;
constexpr double overscrollShare = 0.4;  // Of the finger's way, past either end.
constexpr int snapSteps = 9;
constexpr int glideSteps = 24;

}  // namespace

TableView::TableView(Engine& engine, Size view, Size row) : Node(engine), rowSize_(row) {
  Node::setSize(view);
  setClipping(true);
  enableTouch(menuPriority);
}

void TableView::setDirection(Direction direction) {
  direction_ = direction;
  scrollTo(0);
}

void TableView::reload(int count) {
  count_ = count;
  // Last in, first out: each row gets the element that it showed before, if that is still there.
  for (; !rows_.empty(); rows_.erase(std::prev(rows_.end()))) {
    spareRows_.push_back(rows_.rbegin()->second);
  }
  scrollTo(0);
}

void TableView::scrollTo(double scroll) {
  drag_.reset();
  // A drag and an easing both work from a starting point of their own, so either would pull the
  // list back after the jump.
  motion_.cancel();
  setScroll(std::clamp(scroll, 0.0, maxScroll()));
}

double TableView::rowLength() const {
  // At least 1, because the scroll is divided by it.
  return std::max(1.0, horizontal() ? rowSize_.width : rowSize_.height);
}

Node* TableView::visibleRow(int index) const {
  const auto found = rows_.find(index);
  return found == rows_.end() ? nullptr : found->second.get();
}

double TableView::maxScroll() const { return std::max(0.0, count_ * rowLength() - viewLength()); }

double TableView::along(Point onStage) const {
  const Point local = toLocal(onStage);
  return horizontal() ? local.x : height() - local.y;
}

void TableView::setScroll(double scroll) {
  scroll_ = scroll;
  // Places count from the left or the top. The mapping between them and elements is its own
  // inverse.
  const auto placeOf = [this](int index) { return horizontal() ? index : count_ - 1 - index; };
  // With rows of 50, a view of 120 and a scroll of 30, floor(0.6) is 0 and ceil(3) is 3: places 0
  // to 2 are in sight.
  const int first = std::max(0, toInt(std::floor(scroll / rowLength())));
  const int end = std::min(count_, toInt(std::ceil((scroll + viewLength()) / rowLength())));

  std::erase_if(rows_, [&](const auto& entry) {
    const int place = placeOf(entry.first);
    if (place >= first && place < end) return false;
    spareRows_.push_back(entry.second);
    return true;
  });
  // In a vertical list of 10 elements, places 0 to 2 hold elements 7 to 9, so the lowest is 10 -
  // 3.
  const int lowest = horizontal() ? first : count_ - end;
  for (int index = lowest; index < lowest + end - first; ++index) {
    if (!rows_.contains(index)) {
      if (spareRows_.empty()) spareRows_.push_back(makeRow());
      Node& row = *(rows_[index] = std::move(spareRows_.back()));
      spareRows_.pop_back();
      row.setAnchor({0, 0});
      row.setSize(rowSize_);
      if (!row.parent()) addChild(row.shared_from_this());
      fillRow(row, index);
    }
    const double start = placeOf(index) * rowLength() - scroll;
    rows_[index]->setPosition(horizontal() ? Point{start, 0}
                                           : Point{0, height() - start - rowLength()});
  }
  // Detached only now, so that a row given a new element in this same pass stays a child
  // throughout.
  for (const auto& row : spareRows_) row->removeFromParent(Cleanup::No);
  onScrolled();
}

void TableView::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled) drag_.reset();
}

bool TableView::onTouch(const Touch& touch) {
  if (!touchEnabled_) return false;
  if (touch.phase == Touch::Phase::Began) {
    if (!drag_) beginDrag(touch);
  } else if (drag_ && drag_->finger == touch.finger) {
    touch.phase == Touch::Phase::Moved ? followDrag(touch) : endDrag(touch);
  }
  return true;  // Clipping keeps touches outside the view from being offered.
}

void TableView::beginDrag(const Touch& touch) {
  // A touch that catches the list in motion is no tap.
  drag_ = Drag{touch.finger, along(touch.location), scroll_, motion_.active()};
  speed_ = 0;
  motion_ = engine().scheduler().every(0, [this, last = scroll_]() mutable {
    // Averages the old speed with the latest move: two steps of 8 give 4, then 6. The speed dies
    // away if the finger rests before it lifts.
    speed_ = (speed_ + scroll_ - std::exchange(last, scroll_)) / 2;
  });
}

void TableView::followDrag(const Touch& touch) {
  const double moved = drag_->startedAt - along(touch.location);
  // Once set, this stays set, so a finger that returns to where it began does not tap.
  drag_->scrolling = drag_->scrolling || std::abs(moved) >= dragThreshold;
  if (!drag_->scrolling) return;
  const double wanted = drag_->startScroll + moved;
  // Within the list both ends of the lerp are equal. A wanted scroll of -50 is clamped to 0 and
  // then lerped to -20.
  setScroll(std::lerp(std::clamp(wanted, 0.0, maxScroll()), wanted, overscrollShare));
}

void TableView::endDrag(const Touch& touch) {
  motion_.cancel();
  if (std::exchange(drag_, std::nullopt)->scrolling) return settle();
  if (touch.phase != Touch::Phase::Ended) return;
  // Walks a copy, because tapRow() may reload the list and change `rows_`; the copy also keeps the
  // tapped row alive.
  for (const auto rows = rows_; const auto& [index, row] : rows) {
    if (row->contains(touch.location)) return tapRow(*row, touch.location);
  }
}

double TableView::restingPlace() const {
  // A speed of 6 over 24 steps carries an unpaged list 72 further. The easing in settle() sets off
  // at twice its mean speed, here about 6 a step, so the list goes on without a jolt.
  const double wanted =
      paged_ ? std::round(scroll_ / rowLength()) * rowLength() : scroll_ + speed_ * glideSteps / 2;
  // The end of the list is a boundary too, though the view need not hold a whole number of rows.
  if (paged_ && maxScroll() - scroll_ < std::abs(wanted - scroll_)) return maxScroll();
  return std::clamp(wanted, 0.0, maxScroll());
}

void TableView::settle() {
  const double steps = paged_ ? snapSteps : glideSteps;
  motion_ = engine().scheduler().every(
      0, [this, steps, from = scroll_, to = restingPlace(), step = 0]() mutable {
        // Counted up before the division, so the last step gives exactly 0 and the list lands on
        // `to`.
        const double left = 1 - ++step / steps;
        setScroll(std::lerp(to, from, left * left));
        if (left > 0) return;
        motion_.cancel();
        onSettled();
      });
}

}  // namespace zumel

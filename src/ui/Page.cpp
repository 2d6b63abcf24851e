/*
 * Shows a row of dots, one per page, and marks one of them. setCount() rebuilds the row when the
 * number differs, then calls update(), which resets every dot before marking the current one.
 */
#include "ui/Page.h"

#include <utility>

#include "ui/UIConfig.h"

namespace zumel {

PageItem::PageItem(Engine& engine) : NodeOf(engine) { setState(other); }

void PageItem::setState(int state) { setImage(skin("pageItem" + std::to_string(state))); }

Page::Page(Engine& engine, int count) : NodeOf(engine) { setCount(count); }

void Page::setCount(int count) {
  constexpr double distance = 40;
  count_ = count;
  if (std::cmp_not_equal(items_.size(), count)) {
    removeAllChildren();
    // These are plain pointers to the children, so they go when the children do.
    items_.clear();
    for (int page = 1; page <= count; ++page) {
      // Three pages have their middle at 2, so the dots stand at -40, 0 and 40; two stand at -20
      // and 20.
      items_.push_back(&add<PageItem>().at((page - (count + 1) / 2.0) * distance, 0));
    }
  }
  update(current_);
}

void Page::update(int page) {
  current_ = page;
  for (PageItem* item : items_) item->setState(PageItem::other);
  // A page out of range leaves every dot unmarked, but stays in current_ for the next setCount().
  if (page >= 1 && page <= count_) items_[page - 1]->setState(PageItem::current);
}

PageArrows::PageArrows(Engine& engine, double apart) : NodeOf(engine) {
  add<Sprite>(skin("gleft")).at(-apart, 0);
  add<Sprite>(skin("gright")).at(apart, 0);
}

}  // namespace zumel

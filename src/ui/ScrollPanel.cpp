#include "ui/ScrollPanel.h"

#include <algorithm>

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "ui/Page.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr double reportDelay = 0.15;
// From the list's edge to the middle of its chevron, which stands just outside, since within it
// would cover the text of the row that is half in sight.
constexpr double signOutset = 9;
constexpr int overRows = 1;

}  // namespace

int PagedList::page() const {
  return std::max(1, std::min(toInt(scroll() / rowLength() + 0.5) + 1, count()));
}

void PagedList::setPage(int page) {
  scrollTo((page - 1) * rowLength());
  reportPageSoon();
}

void PagedList::reportPageSoon() {
  showPage();
  if (onPage_) pendingReport_ = engine().scheduler().after(reportDelay, [this] { reportPage(); });
}

void PagedList::onSettled() {
  showPage();
  reportPage();
}

void PagedList::onScrolled() {
  // Paged lists have their dots or arrows, and a horizontal one shows a part of its next row.
  if (horizontal() || isPaged()) return;
  if (!moreBelow_) {
    if (maxScroll() <= 0) return;
    moreAbove_ = &add<Sprite>(skin("moreUp")).z(overRows);
    moreBelow_ = &add<Sprite>(skin("moreDown")).z(overRows);
    moreAbove_->setPastClip(true);
    moreBelow_->setPastClip(true);
  }
  moreAbove_->at(width() / 2, height() + signOutset).setVisible(scroll() > 0.5);
  moreBelow_->at(width() / 2, -signOutset).setVisible(scroll() < maxScroll() - 0.5);
}

void PagedList::showPage() {
  if (!dots_) return;
  dots_->setCount(count());
  dots_->update(page());
}

void PagedList::reportPage() {
  pendingReport_.cancel();
  if (!onPage_) return;
  const auto alive = shared_from_this();  // The callback may close the screen.
  onPage_(page());
}

void PagedList::tapRow(Node& row, Point onStage) { static_cast<ScrollCell&>(row).onTap(onStage); }

}  // namespace zumel

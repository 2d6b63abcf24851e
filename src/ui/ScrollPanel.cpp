#include "ui/ScrollPanel.h"

#include <algorithm>

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "ui/Page.h"

namespace zumel {
namespace {

constexpr double reportDelay = 0.15;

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

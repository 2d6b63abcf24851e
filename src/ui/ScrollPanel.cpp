#include "ui/ScrollPanel.h"

#include <algorithm>

#include "base/NumberText.h"
#include "ui/Page.h"

namespace zumel {

int PagedList::page() const {
  return std::max(1, std::min(toInt(scroll() / rowLength() + 0.5) + 1, count()));
}

void PagedList::setPage(int page) {
  scrollTo((page - 1) * rowLength());
  reportPage();
}

void PagedList::reportPage() {
  if (dots_) {
    dots_->setCount(count());
    dots_->update(page());
  }
  if (onPage_) onPage_(page());
}

void PagedList::tapRow(Node& row, Point onStage) { static_cast<ScrollCell&>(row).onTap(onStage); }

}  // namespace zumel

#include "client/activity/ActivityLogic.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/TimeUtil.h"
#include "data/Content.h"
#include "ui/ScrollPanel.h"

namespace zumel {

ActivityLogic::ActivityLogic(Core& core)
    : Module(core), times_(core.content.templates, core.scripts, core.player) {}

bool ActivityLogic::isActTime(const Id& id) const {
  return times_.isActTime(id, localTime(core().clock.seconds()));
}

const std::vector<std::vector<ActivityItem>>& ActivityLogic::getDataList() {
  if (!dataList_) {
    std::vector<ActivityItem> items;
    for (const Row* row : templates().getTemplate("Activity")) {
      items.push_back({row->id(), row->number("order")});
    }
    std::ranges::stable_sort(items, {}, &ActivityItem::order);
    dataList_ = cut(items, pageCells);
  }
  return *dataList_;
}

}  // namespace zumel

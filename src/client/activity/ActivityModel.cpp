/*
 * Reads the activity table on first use and keeps the sorted pages for later calls.
 */
#include "client/activity/ActivityModel.h"

#include <algorithm>

#include "data/Content.h"
#include "ui/ScrollPanel.h"

namespace zumel {

ActivityModel::ActivityModel(Core& core)
    : Module(core), times_(core.content.templates, core.scripts, core.player) {}

const std::vector<std::vector<ActivityItem>>& ActivityModel::getDataList() {
  if (!dataList_) {
    std::vector<ActivityItem> items;
    for (const Row* row : templates().getTemplate("Activity")) {
      items.push_back({row->id(), row->number("order")});
    }
    // The sort is stable, so activities with the same order stay in the sequence of the table.
    std::ranges::stable_sort(items, {}, &ActivityItem::order);
    dataList_ = cut(items, pageCells);
  }
  return *dataList_;
}

}  // namespace zumel

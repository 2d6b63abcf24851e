// The activities' timetable, built at scene entry from the design data, and the cards of the list
// in pages.
#pragma once

#include "client/core/Module.h"
#include "rules/ActivityTimes.h"

namespace zumel {

// A card of the list.
struct ActivityItem {
  Id id;
  double order = 0;
};

class ActivityModel : public Module {
 public:
  explicit ActivityModel(Core& core);

  const ActivityTimes& timetable() const { return times_; }

  // By `order`, in pages of four.
  const std::vector<std::vector<ActivityItem>>& getDataList();

  static constexpr int pageCells = 4;

 private:
  ActivityTimes times_;
  std::optional<std::vector<std::vector<ActivityItem>>> dataList_;
};

}  // namespace zumel

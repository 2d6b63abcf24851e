// The timetable of the activities, built at scene entry, and whether one is open now by the
// device's calendar. The boss and the banquet ask it too.
#pragma once

#include "client/core/Module.h"
#include "rules/ActivityTimes.h"

namespace zumel {

// A card of the list.
struct ActivityItem {
  Id id;
  double order = 0;
};

class ActivityLogic : public Module {
 public:
  explicit ActivityLogic(Core& core);

  bool isActTime(const Id& id) const;
  const ActivityTimes& timetable() const { return times_; }

  // By `order`, in pages of four.
  const std::vector<std::vector<ActivityItem>>& getDataList();

  static constexpr int pageCells = 4;

 private:
  ActivityTimes times_;
  std::optional<std::vector<std::vector<ActivityItem>>> dataList_;
};

}  // namespace zumel

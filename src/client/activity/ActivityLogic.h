// Whether an activity is open now, by its timetable and the device's calendar. The list, the boss
// and the banquet ask it.
#pragma once

#include "client/activity/ActivityModel.h"

namespace zumel {

class ActivityLogic : public Module {
 public:
  ActivityLogic(Core& core, const ActivityModel& model) : Module(core), model_(model) {}

  bool isActTime(const Id& id) const;

 private:
  const ActivityModel& model_;
};

}  // namespace zumel

// The timed activities: the list with its timetable, the quiz, golden apples, the world boss, the
// bounty hunter, the training seats and the banquet.
#pragma once

#include "client/activity/ActivityLogic.h"

namespace zumel {

class ActivityFeature : public Module {
 public:
  explicit ActivityFeature(Core& core);

  ActivityLogic activities{core()};
};

}  // namespace zumel

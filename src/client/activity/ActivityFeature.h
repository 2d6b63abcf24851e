// The timed activities: the list with its timetable, the quiz, golden apples, the world boss, the
// bounty hunter, the training seats and the banquet.
#pragma once

#include "client/activity/ActivityLogic.h"
#include "client/activity/AnswerPanel.h"
#include "client/activity/SeatLogic.h"
#include "client/activity/SeatService.h"
#include "client/activity/WorldBossLogic.h"

namespace zumel {

class GuideLogic;

class ActivityFeature : public Module {
 public:
  ActivityFeature(Core& core, GuideLogic& guide);

  ActivityModel activityModel{core()};
  ActivityLogic activities{core(), activityModel};
  AnswerRewardModel answerResult;
  SeatLogic seats{core()};

 private:
  SeatService seatService_{core(), seats};
  WorldBossLogic worldBoss_;
};

}  // namespace zumel

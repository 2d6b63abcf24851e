// The day's rewards: the rollover, the activeness, the login days and the first week's gifts.
#pragma once

#include "client/reward/DailyLogic.h"
#include "client/reward/RewardService.h"

namespace zumel {

class ItemFeature;

class RewardFeature : public Module {
 public:
  RewardFeature(Core& core, ItemFeature& items);

  DailyLogic daily;

 private:
  RewardService service_{core()};
};

}  // namespace zumel

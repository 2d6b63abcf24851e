// When an object was last hit. Its break gauges ease off only once it has been left alone for a
// while, so that a steady beating fills them and a pause lets them drain.
#pragma once

#include "battle/BattleConfig.h"

namespace zumel::battle {

class HitManager {
 public:
  void beHit(int tick) { lastBeHitTime_ = tick; }
  // 0 until it is first hit.
  int lastBeHitTime() const { return lastBeHitTime_; }
  // Whether the gauges may ease off at this tick.
  bool checkBreak(int tick) const {
    return lastBeHitTime_ != 0 && tick - lastBeHitTime_ > BattleConfig::break_interval;
  }

 private:
  int lastBeHitTime_ = 0;
};

}  // namespace zumel::battle

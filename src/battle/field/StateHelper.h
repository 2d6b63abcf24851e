// When an object is safe from hits: after it has lain for a while, and just after it has got up.
// The start of the battle counts as getting up.
#pragma once

namespace zumel::battle {

class BattleObj;

class StateHelper {
 public:
  explicit StateHelper(BattleObj& obj) : obj_(obj) {}

  // Once, when the object's passive buffs are on. Later buffs do not change these times.
  void readIntervals();
  void updateDownTime();
  void updateStandTime();

  bool attackable() const;
  // True in the one frame in which an enemy may use a stand skill.
  bool justStand() const;

 private:
  BattleObj& obj_;
  int downTime_ = 0, standTime_ = 0;
  double downInterval_ = 0, immuneAttackInterval_ = 0;
};

}  // namespace zumel::battle

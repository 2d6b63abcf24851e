// How a character regains energy: a second of rest gives a burst, and starts a trickle that lasts
// for as long as filling up would take, even if the character goes back to fighting.
#pragma once

namespace zumel::battle {

class BattleProperty;

class EnergyRecovery {
 public:
  void step(BattleProperty& property, bool idle);

 private:
  int epCount_ = 0;  // Idle frames in a row.
  int epFrame_ = 0;  // Frames of trickle that are left.
};

}  // namespace zumel::battle

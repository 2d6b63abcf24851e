// Fights as a newcomer does: hammers the attack, by J or by the button, and runs toward the
// nearest enemy only when it stands behind or out of reach, turning by the arrow or the stick held
// that way. It never dodges, dashes or uses a skill.
#pragma once

#include "clients/Fighter.h"

namespace zumel::test {

class Masher {
 public:
  using Hands = Fighter::Hands;

  Masher(Driver& driver, Hands hands) : driver_(driver), hands_(hands), fighter_(driver, hands) {}

  // Waits for the battle and taps its story and intro away, hammers until one side is down, and
  // leaves the result. False if any of that does not come within some virtual minutes.
  [[nodiscard]] bool play();
  // Of the last fight that play() saw to its end: whether it was won, the share of the hero's hit
  // points left, and how long it took.
  bool won() const { return won_; }
  double hitPointsLeft() const { return hitPointsLeft_; }
  double seconds() const { return seconds_; }

 private:
  void run(int dir);
  void attack(bool down);

  Driver& driver_;
  Hands hands_;
  Fighter fighter_;
  int dir_ = 0;
  bool attacking_ = false;
  bool won_ = false;
  double hitPointsLeft_ = 0, seconds_ = 0;
};

}  // namespace zumel::test

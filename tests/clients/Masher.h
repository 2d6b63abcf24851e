// Fights as a newcomer does: hammers the attack, by J or by the button, and runs toward the
// nearest enemy only when it stands behind or out of reach, turning by the arrow or the stick held
// that way. It never dodges, dashes or uses a skill.
#pragma once

#include "clients/Fighter.h"

namespace zumel::test {

class Masher {
 public:
  using Hands = Fighter::Hands;

  // In steps of the engine: how often it looks up to steer, and how often it presses the attack,
  // holding each press for a while.
  struct Pace {
    int stepsPerLook, stepsPerPress, stepsHeld;
  };
  // Looks up twice a second, and presses six times a second as a key is pressed, for 67 ms.
  static constexpr Pace steady{24, 10, 4};
  // Looks up once a second, and hits the key fifteen times a second, as briefly as can be.
  static constexpr Pace frantic{60, 4, 1};

  Masher(Driver& driver, Hands hands, Pace pace = steady)
      : driver_(driver), hands_(hands), pace_(pace), fighter_(driver, hands) {}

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
  Pace pace_;
  Fighter fighter_;
  int dir_ = 0;
  bool attacking_ = false;
  bool won_ = false;
  double hitPointsLeft_ = 0, seconds_ = 0;
};

}  // namespace zumel::test

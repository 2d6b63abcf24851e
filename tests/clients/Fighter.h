// Fights the battle on the screen as a player would: one thumb on the stick and one on the pad. It
// looks at the field to decide, but acts by touch alone.
#pragma once

#include <optional>

#include "harness/Driver.h"

namespace zumel {
class BattleScene;
}

namespace zumel::test {

class Fighter {
 public:
  explicit Fighter(Driver& driver) : driver_(driver) {}

  // Each of these answers false if it has not come to its end after some virtual minutes.

  // Waits for a battle to have loaded, and taps its story and its intro away.
  [[nodiscard]] bool begin();
  // Until the server has ended the battle, or until `enough`, which is asked after every step.
  [[nodiscard]] bool fight(const std::function<bool()>& enough = {});
  // Waits for the result panel, and taps it away.
  [[nodiscard]] bool leave();
  // All three.
  [[nodiscard]] bool play() { return begin() && fight() && leave(); }

  // Null while no battle is on the screen.
  BattleScene* scene() const;

 private:
  struct Grip {
    int dir = 0;
    std::optional<Point> button = {};

    bool operator==(const Grip&) const = default;
  };

  static Grip decide(const BattleScene& scene);
  void hold(const Grip& grip);

  Driver& driver_;
  Grip grip_;
};

}  // namespace zumel::test

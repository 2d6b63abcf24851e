// Fights the battle on the screen as a player would: one thumb on the stick and one on the pad, or
// at a desktop's keyboard. It looks at the field to decide, but acts by touch or keys alone.
#pragma once

#include <optional>

#include "harness/Driver.h"

namespace zumel {
class BattleScene;
}

namespace zumel::test {

class Fighter {
 public:
  enum class Hands { Touch, Keys };

  explicit Fighter(Driver& driver, Hands hands = Hands::Touch) : driver_(driver), hands_(hands) {}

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
    int place = -1;  // Of the button on the pad.

    bool operator==(const Grip&) const = default;
  };

  static Grip decide(const BattleScene& scene);
  void hold(const Grip& grip);
  void touch(const Grip& from, const Grip& to);
  // Through the window's own events, as a keyboard sends them.
  void press(const Grip& from, const Grip& to);

  Driver& driver_;
  Hands hands_;
  Grip grip_;
};

}  // namespace zumel::test

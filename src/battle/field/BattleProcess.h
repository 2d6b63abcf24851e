// Turns the ticks of the client's battle timer into a field's logic frames, one for one and with no
// catching up. The first tick is idle and the second always runs, so that the fighters stand in
// their places before a story or an intro can hold the battle. It goes on stepping the field after
// the battle's end, for as long as it lives.
#pragma once

#include <functional>

namespace zumel::battle {

class BattleField;
struct PadState;

class BattleProcess {
 public:
  // Asked before every later frame. While it answers true, battle time stands still.
  using Gate = std::function<bool()>;

  explicit BattleProcess(BattleField& field, Gate holds = {})
      : field_(field), holds_(std::move(holds)) {}

  void start() { isStart_ = true; }
  // Whether a frame ran.
  bool step(const PadState& pad);

 private:
  BattleField& field_;
  Gate holds_;
  bool isStart_ = false, first_ = true;
};

}  // namespace zumel::battle

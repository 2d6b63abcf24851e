// The scripted motion of one use of a skill: a dash, a leap, the flight of a projectile. Speeds are
// per logic frame, forwards along the owner's facing and downwards.
#pragma once

#include <memory>

#include "battle/design/Rows.h"

namespace zumel::battle {

class BattleObj;

class Path {
 public:
  Path(BattleObj& owner, const PathRow& row) : owner_(owner), row_(row) {}
  virtual ~Path() = default;

  // One step, if the owner's animation is within the row's window of frames.
  void enterFrame();

 protected:
  virtual void move() = 0;

  BattleObj& owner_;
  const PathRow& row_;
  int steps_ = 0;  // Taken so far.
};

namespace PathFactory {

// Null for a row of an unknown class, which is reported.
std::shared_ptr<Path> getPath(const PathRow& row, BattleObj& owner);
// Whether the owner's animation is within the row's window of frames.
bool canExecFrame(const PathRow& row, const BattleObj& owner);

}  // namespace PathFactory
}  // namespace zumel::battle

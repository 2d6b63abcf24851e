// All that a battle tells the world around it. The calls come from within a frame, so a listener
// may read the field, but must neither step nor destroy it there.
#pragma once

#include <string_view>

#include "base/Value.h"
#include "battle/BattleConfig.h"
#include "battle/field/PlayerInput.h"

namespace zumel::battle {

class BattleObj;
struct SkillRow;

struct Offset {
  double x = 0, y = 0;
};

struct HitReport {
  double damage = 0;  // A whole number, without a sign.
  bool critical = false;
  std::string_view effect;  // An animation key; "" for none.
  Offset pt;                // Where the effect plays, in the target's effect layer.
};

// The client's judgement, which the server is to hear.
struct ExitRecord {
  BattleResult result;
  Value bfInstID, bfTempID;
  double damage = 0;         // What side A's skills did to hit points: negative.
  PlayerInputs inputs = {};  // So that the server can fight it again.

  Value toValue() const;
};

class BattleListener {
 public:
  virtual ~BattleListener() = default;

  // An object stays readable, even after its removal, for as long as the field lives.
  virtual void onObjectAdded(const BattleObj&) {}
  virtual void onObjectRemoved(const BattleObj&) {}

  // A projectile starts its skill just before it is added.
  virtual void onSkillStarted(const BattleObj&, const SkillRow&) {}
  // Only the own character's.
  virtual void onCooldown(const SkillRow&, int /*milliseconds*/) {}

  virtual void onHit(const BattleObj& /*target*/, const HitReport&) {}
  virtual void onMiss(const BattleObj& /*target*/) {}
  // Side A's running combo, whenever any skill has reached someone.
  virtual void onCombo(int /*hits*/) {}

  // At most once. The fight goes on until the server has answered.
  virtual void onJudged(const ExitRecord&) {}
  // In the frame after the server's answer: the battle no longer runs, and its result is to be
  // shown. Its frames go on, but only the clock, the pad and the first object still move.
  virtual void onEnded(BattleResult) {}
};

}  // namespace zumel::battle

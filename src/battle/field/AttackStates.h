// The three phases of using a skill, timed by the frames of its animation: the wind-up, the active
// frames, and the recovery, in which the next skill of a combo may follow. There is no gravity in
// any of them, and only losing control breaks them off.
#pragma once

#include "battle/field/BattleState.h"

namespace zumel::battle {

class AttackPhase : public BattleState {
 public:
  void clear() override;

 protected:
  using BattleState::BattleState;
  ~AttackPhase() = default;

  const SkillRow& skill() const { return *data->skill; }
  void stepPath();
  // A hit or a script may have killed or stunned the attacker itself.
  bool brokenOff() const;

  int frames_ = 0;  // Spent in this phase.
};

class BeforeAttackState final : public AttackPhase {
 public:
  explicit BeforeAttackState(BattleObj& obj) : AttackPhase(obj, BattleStateConfig::BEFORE_ATTACK) {}
  void init() override;
  void exec() override;
};

class AttackState final : public AttackPhase {
 public:
  explicit AttackState(BattleObj& obj) : AttackPhase(obj, BattleStateConfig::ATTACK) {}
  void init() override { frames_ = 0; }
  void exec() override;
};

class AfterAttackState final : public AttackPhase {
 public:
  explicit AfterAttackState(BattleObj& obj) : AttackPhase(obj, BattleStateConfig::AFTER_ATTACK) {}
  void init() override;
  void exec() override;

 private:
  void recover();
  void continueCombo();
};

}  // namespace zumel::battle

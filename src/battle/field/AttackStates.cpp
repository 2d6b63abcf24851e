#include "battle/field/AttackStates.h"

#include <utility>

#include "battle/field/BattleField.h"
#include "battle/field/BattleLogic.h"
#include "battle/field/Path.h"
#include "battle/field/SkillLogic.h"
#include "battle/field/SkillScript.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {

void AttackPhase::clear() { obj_.lastCommand = nullptr; }

bool AttackPhase::brokenOff() const { return obj_.state() == BattleStateConfig::OUT_OF_CONTROL; }

void AttackPhase::stepPath() {
  // Held for the step, since a script that the path runs may drop it.
  if (const auto path = obj_.path) path->enterFrame();
}

void BeforeAttackState::init() {
  frames_ = 1;
  obj_.face(data->dir);
  obj_.path = nullptr;
  obj_.view.play(skill().res);
  SkillScript::execScript(obj_, skill().beforeFunction);
  obj_.field().listener().onSkillStarted(obj_, skill());
}

void BeforeAttackState::exec() {
  const SkillRow& skill = this->skill();
  BattleObjView& view = obj_.view;
  ++frames_;
  obj_.face(data->dir);
  if (skill.path && !obj_.path) obj_.path = PathFactory::getPath(*skill.path, obj_);
  stepPath();
  if (brokenOff()) return;

  if (frames_ > skill.beforeTime.value_or(skill.before)) {
    view.gotoAndPlay(skill.before);
    obj_.states().nextPhase(obj_.states().attack);
  } else if (view.frame() >= skill.before) {
    view.gotoAndPlay(0);
  }
}

void AttackState::exec() {
  const SkillRow& skill = this->skill();
  BattleObjView& view = obj_.view;
  const int frame = view.frame();
  if (++frames_ == 1) SkillScript::execWithBuff(obj_, skill.actionFunction);
  stepPath();
  if (!brokenOff()) BattleLogic::actionLogic(obj_, *data);
  if (brokenOff()) return;

  const int afterPoint = view.totalFrames() - 1 - skill.after;
  if (frames_ >= skill.actionTime.value_or(afterPoint - skill.before)) {
    SkillScript::execScript(obj_, skill.afterFunction);
    if (brokenOff()) return;
    view.gotoAndPlay(afterPoint);
    return obj_.states().nextPhase(obj_.states().afterAttack);
  }
  if (frame >= afterPoint) view.gotoAndPlay(skill.before);
  for (const auto& timed : skill.frameScripts) {
    if (timed.frame == frame) SkillScript::execWithBuff(obj_, timed.script);
  }
}

void AfterAttackState::init() {
  frames_ = 0;
  // An AI with a pace of its own may choose the combo's next step during the recovery.
  if (obj_.data().aiTime) finishAIAction();
}

void AfterAttackState::exec() {
  recover();
  if (!brokenOff()) continueCombo();
}

void AfterAttackState::recover() {
  const SkillRow& skill = this->skill();
  BattleObjView& view = obj_.view;
  ++frames_;
  stepPath();
  if (brokenOff() || view.frame() < view.totalFrames() - 1) return;
  if (frames_ < skill.afterTime.value_or(0)) return view.gotoAndPlay(view.frame() - 1);

  for (const ScriptRow* script : skill.endFunction) SkillScript::execWithBuff(obj_, script);
  // A projectile plays on, round and round, until something removes it.
  if (obj_.isProjectile() || brokenOff()) return;

  obj_.path = nullptr;
  StateManager& states = obj_.states();
  if (obj_.reachGround()) {
    states.setState(states.stand);
  } else if (obj_.canFly()) {
    states.enter(states.flying, nullptr);
  } else {
    states.setState(states.air);
  }
}

// Any skill of the combo's family asks for the combo's next step.
void AfterAttackState::continueCombo() {
  const CommandPtr command = newCommand();
  const SkillRow& used = skill();
  if (!command || command->type != CommandConfig::ACTION || !obj_.buffs.beforeAction()) return;
  if (!command->skill || !used.next) return;
  if (used.base.empty() ? command->skill != used.next : command->skill->base != used.base) return;
  // The command is shared, so a refused step must not leave it asking for the family's next skill.
  const SkillRow* asked = std::exchange(command->skill, used.next);
  if (SkillLogic::checkAction(obj_, *command)) return obj_.doCommand(command);
  command->skill = asked;
}

}  // namespace zumel::battle

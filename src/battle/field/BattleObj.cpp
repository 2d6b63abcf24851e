/*
 * Runs one battle object frame by frame. process() lets the AI think, then the current state act,
 * then the buffs and energy tick. Commands come in through doCommand(), which charges for them
 * where needed and switches the state. Movement goes through setX(), which keeps the object in
 * bounds and measures how far it has come in this frame, the distance that sweep() gives to the
 * strike rectangle.
 */
#include "battle/field/BattleObj.h"

#include <cmath>

#include "base/Log.h"
#include "battle/field/BattleField.h"
#include "battle/field/CostScript.h"
#include "battle/field/ObjectAI.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {
namespace {

constexpr double petFollowOffx = 100;

double withinField(double x, const ObjectData& data, const BattleField& field) {
  if (data.group == Group::Item) return x;
  return std::max(BattleConfig::LEFT, std::min(x, field.width()));
}

}  // namespace

// Members are initialised in the order of their declaration. The view's constructor already reads
// x, y, pz and the facing through *this, so those must stay declared before it.
BattleObj::BattleObj(BattleField& field, ObjectData data, BattleProperty property)
    : field_(field),
      data_(std::move(data)),
      x_(withinField(data_.posx, data_, field)),
      dir_(data_.dir),
      pre_(x_),
      accer_(isProjectile()),
      y(data_.posy),
      property(std::move(property)),
      view(*this, field.design().figure(data_.resRoot), data_.act),
      states_(std::make_unique<StateManager>(*this)) {
  if (!isProjectile()) logPrint(data_.resRoot);
  for (const Id& id : data_.skillList) {
    const SkillRow* skill = field.design().skill(id);
    if (!skill) continue;
    for (const BuffRow* buff : skill->passiveBuffs) buffs.addPassive(*buff);
    // An active skill's passive buffs have been added by now as well. Only active skills go into
    // the map from which the AI picks.
    if (skill->passive) continue;
    for (const Id& type : skill->skillTypes) skillsByType_[type].push_back(&skill->id);
  }
  states_->helper.readIntervals();
  if (data_.ai) {
    ai_ = std::make_unique<ObjectAI>(*this, field.design().ai(), *data_.ai, data_.aiTime);
  }
}

BattleObj::~BattleObj() = default;

BattleStateConfig BattleObj::state() const { return states_->current().type; }

void BattleObj::process() {
  // A frozen object skips the AI, its state and its buffs alike. After doFreeze(3), three calls do
  // nothing and the fourth runs.
  if (isFreeze()) {
    --freeze;
    return;
  }
  // Must come before anything moves the object, since setX() measures from here.
  pre_ = x_;
  if (ai_) ai_->step(field_.tick());
  states_->current().exec();
  // Asked after the state has run, because that step may have ended the battle.
  if (field_.isStart()) frameLogic();
}

void BattleObj::frameLogic() {
  buffs.onTick();
  if (group() == Group::Char) energy_.step(property, isIdleState(state()));
}

void BattleObj::doCommand(CommandPtr command) {
  StateManager& states = *states_;
  const bool pays = group() == Group::Char;
  switch (command->type) {
    case CommandConfig::STAND:
      // Standing is entered even in mid-air; an object off the ground then passes straight on to
      // flying or falling, with no command.
      states.setState(states.stand);
      if (reachGround()) break;
      states.enter(canFly() ? static_cast<BattleState&>(states.flying) : states.air, nullptr);
      break;
    case CommandConfig::WALK: states.enter(states.walk, command); break;
    case CommandConfig::RUN: states.enter(states.run, command); break;
    case CommandConfig::FLY: states.enter(states.flying, command); break;
    case CommandConfig::DEFEND:
      // Only characters pay. A refusal returns before lastCommand is replaced, so the object goes
      // on with its earlier command.
      if (pays && !CostScript::defendCost(*this)) return;
      states.enter(states.defend, command);
      break;
    case CommandConfig::JUMP:
      if (pays && !CostScript::jumpCost(*this)) return;
      states.enter(states.air, command);
      break;
    case CommandConfig::ACTION:
      if (!command->skill) return;
      doAction(command);
      break;
    // No command is of these kinds.
    case CommandConfig::HURT:
    case CommandConfig::DUMMY: return;
  }
  lastCommand = std::move(command);
}

void BattleObj::doAction(const CommandPtr& command) {
  const SkillRow& skill = *command->skill;
  // Replaced by every action, so the sweep follows the skill in use and not an earlier one.
  accer_ = skill.accer;
  cooldowns.execSkill(skill, field_.tick());
  if (data_.isOwn && skill.cd > 0) {
    field_.listener().onCooldown(skill, SkillCDManager::skillCD(skill));
  }
  // Each use gets its own hit record. It must exist before the state is entered, as the strike
  // step dereferences it.
  command->hits = std::make_shared<SkillHit>();
  states_->enter(states_->beforeAttack, command);
  field_.battleLog().logSkill(getOwner().index, skill.id, command->hits);
}

bool BattleObj::checkRelation(Relation relation, const BattleObj& dest) const {
  switch (relation) {
    case Relation::Self: return &dest == this;
    case Relation::All: return true;
    // An object is its own ally; AllyExceptSelf leaves it out.
    case Relation::Ally: return dest.team() == team();
    case Relation::Enemy: return dest.team() != team();
    case Relation::AllyExceptSelf: return dest.team() == team() && &dest != this;
    case Relation::Master: return &dest == master;
    case Relation::MasterTarget: return master && &dest == master->target;
    default: return false;
  }
}

// y grows downwards: with the ground at 500, y 420 is 80 high, and y 510 counts as 0.
double BattleObj::groundHeight() const { return std::max(field_.ground() - y, 0.0); }

bool BattleObj::reachGround() const { return y >= field_.ground(); }

double BattleObj::followOffx() const { return group() == Group::Pet ? petFollowOffx : 0; }

void BattleObj::setX(double x) {
  x_ = withinField(x, data_, field_);
  // The net distance since the start of the frame, not the sum of the moves: from 100 to 150 and
  // back to 130 gives 30. Being taken after the clamp, it leaves out what the field's edge cut
  // off.
  diffx_ = std::abs(pre_ - x_);
}

void BattleObj::setPz(double pz) {
  pz_ = std::clamp(pz, -BattleConfig::maxDepth, BattleConfig::maxDepth);
}

void BattleObj::face(int dir) {
  if (dir != 0) dir_ = dir;
}

void BattleObj::fixGround() { y = std::min(y, field_.ground()); }

void BattleObj::updatePosition(bool isDrop) {
  using namespace prop;
  // The move uses the speeds as the last frame left them; gravity and acceleration count from the
  // next one. As the ground is checked only after the move, a jump from ground 500 at speed -10
  // and scale 1 is already at 490 and is not stopped.
  moveForward(getProp(flyXSpeed) * data_.viewScale);
  y += getProp(flyYSpeed) * data_.viewScale;
  property.updateProp(flyYSpeed, BattleConfig::G);
  property.updateProp(flyYSpeed, getProp(flyYA));
  // Downward speed is positive, so this caps the fall and leaves a rise alone.
  if (isDrop) setProp(flyYSpeed, std::min(getProp(flyYSpeed), getProp(maxFallSpeed)));
  property.updateProp(flyXSpeed, getProp(flyXA));
  if (!reachGround()) return;

  // Speed counts along the facing, so one who is thrown back has a negative speed and keeps it on
  // landing. The dead stop at once.
  fixGround();
  // One who is knocked back slides on, until the acceleration has turned the speed round.
  if (getProp(flyXSpeed) > 0 || isDead()) {
    setProp(flyXSpeed, 0);
    setProp(flyXA, 0);
  }
}

}  // namespace zumel::battle

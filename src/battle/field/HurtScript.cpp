/*
 * Applies one frame of a skill's span to the targets that a strike touched. execScript first asks
 * whether the attacker may act, then picks a function by the name in the span's script row.
 * hurtScript logs a blow, rolls for a miss and hands a success to land, which builds the damage
 * record and applies it. The strike's log links the frames: the hits taken by a target and by the
 * whole use are read back from it to decide what is still allowed.
 */
#include "battle/field/HurtScript.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/NumberText.h"
#include "battle/Named.h"
#include "battle/field/BattleField.h"
#include "battle/field/BreakManager.h"
#include "battle/field/FormulaScript.h"
#include "battle/field/Projectile.h"
#include "battle/field/SkillLogic.h"
#include "battle/field/SkillScript.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {
namespace {

constexpr double healAmount = 10;

// Holds property ids, not amounts: the attack is looked up on the attacker, and both ids go to the
// damage formula.
struct Element {
  DamageType type;
  int attack, resistance;
};
constexpr Element elements[] = {{DamageType::Fire, prop::fire, prop::fireResist},
                                {DamageType::Ice, prop::ice, prop::iceResist},
                                {DamageType::Wind, prop::wind, prop::windResist},
                                {DamageType::Earth, prop::earth, prop::earthResist}};

bool mayBeStruck(const Strike& strike, BattleObj& target) {
  return !target.isProjectile() && target.states().helper.attackable() &&
         strike.attacker.checkRelation(strike.skill.targetType, target);
}

int hitsOn(const Strike& strike, const BattleObj& target) {
  return strike.log.getHits(target.index, strike.spanIndex);
}

// The hits that a target may take in this frame, after those that it has taken.
int frameHits(const SpanRow& span, int taken) {
  // With maxChain 5 and maxFrameHit 2, a target that has taken 4 hits can take 1 more.
  return std::min(span.maxChain - taken, span.maxFrameHit);
}

// The hits that the whole use of the skill has left, if there is a limit.
std::optional<int> hitsLeft(const Strike& strike) {
  // 0 means no limit, so callers must tell an empty result from 0 hits left.
  if (strike.span.maxHits == 0) return std::nullopt;
  return strike.span.maxHits - strike.log.totalHits();
}

// Spreads the chain evenly over an edited span. With low 10, high 22 and maxChain 3 the step is 4,
// so frames 11, 15 and 19 strike. A step of 1 or less lets every frame strike, since a remainder
// of 1 could never occur.
bool isChainFrame(const SpanRow& span, int frame) {
  if (!span.edit) return true;
  const double low = std::floor(span.low);
  const int step = toInt((std::floor(span.high) - low) / span.maxChain);
  return step <= 1 || toInt(frame - low) % step == 1;
}

// A projectile is used up with its hits.
void spend(BattleObj& attacker) {
  if (attacker.isProjectile()) attacker.field().removeObject(attacker);
}

void addEntries(const Strike& strike, BattleObj& target, HitData& record) {
  const BattleObj& attacker = strike.attacker;
  const SpanRow& span = strike.span;
  const ScriptRow& row = *span.valueFunction;
  auto& entries = record.propList;
  entries.reserve(4);

  const double damage = strike.skill.magical
                            ? FormulaScript::getHpMagDamage(attacker, target, strike.skill, row)
                            : FormulaScript::getHpPhyDamage(attacker, target, strike.skill, row);
  // Damage is stored as a negative change of hp. The number of hits multiplies this entry alone;
  // the elements and gauges below are added once per record.
  entries.push_back(
      {prop::hp, -damage * record.hits, strike.skill.magical ? DamageType::Mag : DamageType::Phy});
  for (const auto& [type, attack, resistance] : elements) {
    if (attacker.getProp(attack) <= 0) continue;
    entries.push_back(
        {prop::hp, -FormulaScript::getHpElementDamage(attacker, target, row, attack, resistance),
         type});
  }
  if (span.hit > 0) {
    entries.push_back({prop::hurtBreak, span.hit * attacker.getProp(prop::beat) *
                                            target.getProp(prop::beBeatParam)});
  }
  if (span.fly > 0) {
    entries.push_back({prop::hitFlyBreak,
                       span.fly * attacker.getProp(prop::fly) * target.getProp(prop::beFlyParam)});
  }
}

void land(const Strike& strike, BattleObj& target, const std::shared_ptr<HitData>& record) {
  BattleObj& attacker = strike.attacker;
  BattleField& field = attacker.field();
  addEntries(strike, target, *record);
  // Runs before the critical factor and the buffs, so hit() is called with the plain entries.
  // Blows within a team are not reported.
  if (attacker.team() != target.team()) field.team().getTeamPData(attacker.team()).hit(record);

  const bool critical = FormulaScript::isCrit(attacker, target);
  if (critical) {
    // With cdr 2 and cdrRed 0.5 the factor is 1.5, which turns an hp change of -100 into -150.
    record->multValue(prop::hp, attacker.getProp(prop::cdr) - target.getProp(prop::cdrRed));
  }
  const HitEvent event{attacker, target, *record};
  target.buffs.onHurt(event);
  attacker.buffs.onHit(event);

  // Summed only after the buffs have been told of the hit. Hp stops at 0, and a positive total
  // changes no hp here.
  const double total = record->getValue(prop::hp);
  if (total <= 0) target.setProp(prop::hp, std::max(target.getProp(prop::hp) + total, 0.0));
  BreakManager::accumulateBreak(target, *record);
  BreakManager::checkBreak(target, strike.span);

  // Both state checks need the new hp and gauges, so they follow them. The target's check gets the
  // attacker's facing, reversed if the skill's `ori` is set.
  SkillLogic::newCheckStateChange(attacker, target.dir(), target);
  field.listener().onHit(target,
                         {std::abs(std::ceil(-total)), critical, strike.span.hitEffect, target.pt});
  SkillLogic::newCheckStateChange(target, strike.skill.ori ? -attacker.dir() : attacker.dir(),
                                  attacker);
}

void hurtScript(const Strike& strike) {
  BattleObj& attacker = strike.attacker;
  BattleField& field = attacker.field();
  const SpanRow& span = strike.span;
  bool landed = false;
  for (BattleObj* target : strike.targets) {
    if (!mayBeStruck(strike, *target)) continue;
    const int taken = hitsOn(strike, *target);
    if (taken >= span.maxChain || !isChainFrame(span, attacker.view.frame())) continue;

    const auto left = hitsLeft(strike);
    // The limit counts over all targets, so reaching it ends the loop and not just this target's
    // turn.
    if (left && *left <= 0) return spend(attacker);
    const int wanted = frameHits(span, taken), count = std::min(wanted, left.value_or(wanted));
    // Logged before the roll, so a miss uses up hits as well.
    const auto record = strike.log.hit(strike.spanIndex, target->index, count, field.tick());
    if (FormulaScript::isHit(attacker, *target)) {
      // Runs once per call, at the first blow that lands, and before land reads the attacker's
      // properties for the damage.
      if (!std::exchange(landed, true)) SkillScript::execScript(attacker, span.propFunc);
      land(strike, *target, record);
      // Only an even count of earlier hits freezes. At one hit a frame the first and third blows
      // stop both sides and the second does not; at two a frame each blow does.
      const int hitstop = taken % 2 == 0 ? span.hitstop : 0;
      target->doFreeze(hitstop);
      attacker.doFreeze(hitstop);
    } else {
      field.listener().onMiss(*target);
    }
    // An empty limit never equals a count. With maxHits 3 and 2 logged, a wanted 2 is cut to 1,
    // which equals what is left and spends the projectile.
    if (left == count) return spend(attacker);
  }
}

// Offers a fixed amount per frame until the target's chain is full: maxChain 3 at one hit a frame
// gives 10 three times. Relation is not checked here, so the strike's list decides who is healed.
void healScript(const Strike& strike) {
  BattleObj& healer = strike.attacker;
  for (BattleObj* target : strike.targets) {
    const int taken = hitsOn(strike, *target);
    if (taken >= strike.span.maxChain) continue;
    if (target->isDead()) return;
    target->property.changeHP(healAmount);
    strike.log.hit(strike.spanIndex, target->index, frameHits(strike.span, taken),
                   healer.field().tick());
    SkillLogic::newCheckStateChange(healer, target->dir(), *target);
    SkillLogic::newCheckStateChange(*target, healer.dir(), healer);
  }
}

// One projectile for each target, all where the strike touched the first. They log no hits, so
// the span shoots again in each of its frames.
void shootOneScript(const Strike& strike) {
  BattleObj& attacker = strike.attacker;
  const ScriptRow& row = *strike.span.valueFunction;
  // Needs at least one target, as the first is read before the loop.
  const BattleObj& first = *strike.targets.front();
  for (BattleObj* target : strike.targets) {
    const int taken = hitsOn(strike, *target);
    if (!mayBeStruck(strike, *target) || taken >= strike.span.maxChain) continue;

    Shot shot = Shot::scattered(attacker, row);
    // Moves the shot's origin from the attacker to the point touched and keeps the scatter: from
    // 100, a shot at 120 becomes 320 when the touch is at 300.
    shot.x += first.x() + first.pt.x - attacker.x();
    shot.y += first.y - first.view.halfAnchor() + first.pt.y - attacker.y;
    shot.fire();
    const auto left = hitsLeft(strike);
    // Nothing is logged here, so the limit does not shrink between targets. It ends the volley
    // once a single frame's hits would use it up.
    if (left && frameHits(strike.span, taken) >= *left) return spend(attacker);
  }
}

constexpr Named<void (*)(const Strike&)> functions[] = {
    {"hurtScript", hurtScript}, {"healScript", healScript}, {"shootOneScript", shootOneScript}};

}  // namespace

void HurtScript::execScript(const Strike& strike) {
  if (!SkillLogic::checkStateAction(strike.attacker)) return;

  // The span must have a script row; an unknown function name is only logged, and the targets stay
  // untouched.
  const std::string& name = strike.span.valueFunction->func;
  const auto* function = findNamed(functions, name);
  function ? (*function)(strike) : logMissing("hurt script", name);
}

}  // namespace zumel::battle

/*
 * Looks up a script row's function by name in four tables and runs it for one buff. Effects act on
 * the owner or its surroundings, hit effects change the record of a hit on its way, values return
 * an amount and vetoes return a permission. State that must last between runs, such as a shield's
 * remainder, sits in the buff's holder: one script fills it and a later one uses it up. Scripts
 * can start others, through value scripts or the buffs they add, so each run passes a depth check.
 */
#include "battle/field/BuffScript.h"

#include <cmath>

#include "base/Log.h"
#include "battle/Named.h"
#include "battle/field/BattleLogicUtil.h"
#include "battle/field/ScriptSupport.h"
#include "battle/field/SkillScript.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {
namespace {

using Parameter = ScriptRow::Parameter;

constexpr double fullGauge = 100, fullResistance = 100;
constexpr double longLife = 120, petLife = 10;

// The context of one script run. It holds references alone and lives no longer than that run.
struct Call {
  Buff& buff;
  BattleObj& owner;
  const ScriptRow& row;
  const HitEvent* hit;

  const Parameter& var(int number) const { return row.var(number); }
  BattleDesign& design() const { return owner.field().design(); }
  const BuffRow* namedBuff() const { return design().buff(var(1).text); }
  // The amount of the value script that a parameter names, if it names one.
  std::optional<double> evaluate(const Parameter& id, double factor = 1) const {
    const ScriptRow* script = design().script(id.text);
    // Empty means that no such script exists, which differs from a script whose amount is 0.
    if (!script) return std::nullopt;
    return factor * BuffScript::execScript(buff, script, hit).amount;
  }
};

// Bonuses. The reversals take off what the buff's add script put on.

void addAmounts(const Call& call, const ScriptRow* pairs, double sign) {
  // Null when a reversal runs for a buff that has no add script.
  if (!pairs) return;
  changePairs(call.owner, *pairs, [&](const Parameter& amount) { return sign * amount.number; });
}

void addValues(const Call& call, const ScriptRow* pairs, double sign) {
  if (!pairs) return;
  changePairs(call.owner, *pairs, [&](const Parameter& id) { return call.evaluate(id, sign); });
}

void petBuffEff(const Call& call) {
  logPrint("BuffScript.petbuffeff", call.var(1).text, call.var(2).text);
  call.owner.property.updateProp(call.var(1).integer, call.var(2).number);
}

// A share of the caster's strength.
double petPropTrans(const Call& call) {
  using namespace prop;
  // The place in this array fixes the parameter: var1 weighs hpMax, var3 weighs att. With var3 at
  // 0.1 and a caster's att of 500, that term adds 50.
  constexpr int keyArr[] = {hpMax, epMax, att, def, mag, mad, prop::hit, dodge};
  const BattleObj& caster = call.buff.caster;
  // Also the case for a buff whose row does not keep its caster, as the owner then stands in.
  if (&caster == &call.owner) return 0;
  double sum = 0;
  for (int i = 0; i < std::ssize(keyArr); ++i) {
    if (call.var(i + 1).isSet) sum += call.var(i + 1).number * caster.getProp(keyArr[i]);
  }
  return sum;
}

// Handing on buff var1, at the chance var2.

void addBuff(const Call& call, const HitEvent& hit) {
  if (rollChance(call.owner, call.var(2))) hit.victim.buffs.addBuff(call.namedBuff(), &call.owner);
}

// Less the resistance that var3 names.
void addStateBuff(const Call& call) {
  // Outside a hit, the owner itself is the target.
  BattleObj& target = call.hit ? call.hit->victim : call.owner;
  // In percent: var2 of 0.5 against a resistance of 20 rolls at 30. A resistance of 100 leaves no
  // chance for a var2 of up to 1.
  const double resistance = call.var(3).isSet ? target.getProp(call.var(3).integer) : 0;
  if (target.field().random().roll(call.var(2).number * 100 - resistance)) {
    target.buffs.addBuff(call.namedBuff());
  }
}

// Tells of everyone in the relation var4 whether they are within the distance var3.
void aura(const Call& call, const auto& visit) {
  // One roll decides for the whole pass, not one for each object.
  if (!rollChance(call.owner, call.var(2))) return;
  const BuffRow* buff = call.namedBuff();
  forEachRelated(call.owner, call.var(4).relation(), [&](BattleObj& obj) {
    visit(obj.buffs, buff, std::abs(call.owner.x() - obj.x()) <= call.var(3).number);
  });
}

void addBuffByDistance(const Call& call) {
  aura(call, [](BuffManager& buffs, const BuffRow* buff, bool near) {
    if (near) buffs.addBuff(buff);
  });
}

void checkBuffByDistance(const Call& call) {
  aura(call, [&](BuffManager& buffs, const BuffRow* buff, bool near) {
    if (call.owner.isProjectile()) return;
    if (!near) return buffs.removeBuff(buff);
    // Each pass offers the buff again to those in range; the replace rules in BuffManager settle
    // what becomes of the repeat.
    buffs.addBuff(buff, &call.owner);
  });
}

// Changing a hit on its way.

void noHarmState(const Call&, const HitEvent& hit) {
  using namespace prop;
  for (const int id : {stoneResistBonus, sleepResistBonus, dizzyResistBonus, chaosResistBonus}) {
    hit.victim.setProp(id, fullResistance);
  }
  // With both values at zero, accumulateBreak adds nothing to the gauges for this record, while
  // its hit point damage stands.
  hit.record.multValue(hurtBreak, 0);
  hit.record.multValue(hitFlyBreak, 0);
}

void shieldAdd(const Call& call) {
  logPrint("shieldAdd", call.var(1).text);
  call.buff.holder.shield = call.var(1).number;
}

void checkShield(const Call& call, const HitEvent& hit) {
  auto& shield = call.buff.holder.shield;
  const double total = hit.record.getValue(prop::hp);
  // Damage is a negative hp value, so zero or more is no damage and leaves the shield alone.
  if (!shield || total >= 0) return;
  // A shield of 50 against -30 cancels the hit and keeps 20.
  if (-total < *shield) {
    hit.record.multValue(prop::hp, 0);
    *shield += total;
    return;
  }
  // The shield breaks and takes its part: 50 against -80 gives a factor of 0.375, so -30 gets
  // through. An exact match gives 0 and also ends the buff.
  hit.record.multValue(prop::hp, 1 + *shield / total);
  shield.reset();
  hit.victim.buffs.removeBuff(&call.buff.row);
}

// A deadly hit leaves one hit point.
void checkAntiDeath(const Call& call, const HitEvent& hit) {
  auto& saves = call.buff.holder.shieldTimes;
  const double damage = hit.record.getValue(prop::hp), hp = hit.victim.getProp(prop::hp);
  if (!saves || *saves < 1 || damage >= 0 || -damage < hp) return;
  // With 40 hit points and damage of -100 the factor is 0.39, which leaves -39. At one hit point
  // or less the damage is dropped altogether.
  hit.record.multDamage(hp <= 1 ? 0 : (1 - hp) / damage);
  if (--*saves == 0) hit.victim.buffs.removeBuff(&call.buff.row);
}

// The caster takes a part of the owner's damage, as far as its hit points go.
void sharehp(const Call& call, const HitEvent& hit) {
  const auto rate = call.buff.holder.rate;
  const double damage = -hit.record.getValue(prop::hp);
  // Without the last test a buff on its own caster would charge the owner for its own damage.
  if (!rate || damage <= 0 || &call.buff.caster == &call.owner) return;
  BattleObj& guard = call.buff.caster.getOwner();
  const double share = damage * (1 - *rate), guardHp = guard.getProp(prop::hp);
  // At a rate of 0.7, damage of 100 costs the guard 30 and leaves the owner 70. The guard must
  // have more than its share to survive.
  if (guardHp > share) {
    guard.property.updateProp(prop::hp, -share);
    return hit.record.multValue(prop::hp, *rate);
  }
  guard.setProp(prop::hp, 0);
  // A guard with 20 hit points covers just those, so the factor is 0.8 and the owner takes 80. Its
  // hit points were set directly, so its death has to be checked here.
  hit.record.multValue(prop::hp, (damage - guardHp) / damage);
  BattleLogicUtil::checkDeath(guard, hit.attacker, -hit.attacker.dir());
}

void lifeLeech(const Call&, const HitEvent& hit) {
  const double damage = -hit.record.getValue(prop::hp);
  // Rounded down: 95 damage at a leech of 0.1 heals 9, and a result below 1 heals nothing.
  const double amount = std::floor(damage * hit.attacker.getProp(prop::pleech));
  if (damage > 0 && amount > 0) hit.attacker.getOwner().property.changeHP(amount);
}

// var1; or by var2, the share var3 of the maximum ("p") or the value script var3 ("s").
double poisonDose(const Call& call) {
  // A var3 of 0.02 with a maximum of 1000 is a dose of 20.
  if (call.var(2).text == "p") return call.var(3).number * call.owner.getProp(prop::hpMax);
  if (call.var(2).text == "s") return call.evaluate(call.var(3)).value_or(0);
  return call.var(1).number;
}

void poisionScript(const Call& call) {
  BattleObj &owner = call.owner, &caster = call.buff.caster;
  // The hit is made in the same skillHit that addBuff hands to the battle log.
  const auto record = call.buff.skillHit->hit(1, owner.index, 0, owner.field().tick());
  record->propList.push_back({prop::hp, -poisonDose(call), DamageType::Mag});
  // The hooks must run before the hit points change, since they may alter the record; its value is
  // read back afterwards.
  owner.buffs.onTickHurt({caster, owner, *record});
  owner.property.changeHP(record->getValue(prop::hp));
  BattleLogicUtil::checkDeath(owner, caster, -caster.dir());
}

void buffShoot(const Call& call) {
  // The owner runs the script, while the context carries the buff's caster and the relation in
  // var2.
  const BuffContext context{call.buff.caster, call.var(2).relation()};
  SkillScript::execScript(call.owner, call.design().script(call.var(1).text), &context);
}

void setLifeByProp(const Call& call) {
  // Rounded up to whole frames, so 45.2 becomes 46. A property of 0 means that the buff does not
  // run out.
  call.buff.tempLife = std::ceil(call.owner.getProp(call.var(1).integer));
}

// The reversals read their pairs from the buff's add script, not from their own row. Names must be
// unique across the four tables, because execScript takes the first match in the order effects,
// hit effects, values, vetoes.
constexpr Named<void (*)(const Call&)> effects[] = {
    {"changeProp", [](const Call& call) { addAmounts(call, &call.row, 1); }},
    {"reverseAdd", [](const Call& call) { addAmounts(call, call.buff.row.addScript, -1); }},
    {"changePropByScript", [](const Call& call) { addValues(call, &call.row, 1); }},
    {"reverseAddByScript", [](const Call& call) { addValues(call, call.buff.row.addScript, -1); }},
    {"petBuffEff", petBuffEff},
    {"conterStoneScript",
     [](const Call& call) { call.owner.setProp(prop::stoneBreak, fullGauge); }},
    {"addStateBuff", addStateBuff},
    {"addBuffByDistance", addBuffByDistance},
    {"checkBuffByDistance", checkBuffByDistance},
    {"removeBuff", [](const Call& call) { call.owner.buffs.removeBuff(&call.buff.row); }},
    {"shieldAdd", shieldAdd},
    {"antiDeath", [](const Call& call) { call.buff.holder.shieldTimes = call.var(1).number; }},
    {"setShareRate", [](const Call& call) { call.buff.holder.rate = call.var(1).number; }},
    {"onRemoveBuff", [](const Call& call) { call.buff.holder = {}; }},
    {"poisionScript", poisionScript},
    {"buffShoot", buffShoot},
    {"setLifeByProp", setLifeByProp},
    {"buffLife", [](const Call& call) { call.buff.tempLife = longLife; }},
    {"petBuffLife", [](const Call& call) { call.buff.tempLife = petLife; }},
    {"downStand", [](const Call& call) { call.owner.states().helper.updateStandTime(); }},
};

constexpr Named<void (*)(const Call&, const HitEvent&)> hitEffects[] = {
    {"addBuff", addBuff},
    {"noDamage", [](const Call&, const HitEvent& hit) { hit.record.multDamage(0); }},
    {"defend",
     [](const Call& call, const HitEvent& hit) { hit.record.multDamage(call.var(1).number); }},
    {"noHarmState", noHarmState},
    {"checkShield", checkShield},
    {"checkAntiDeath", checkAntiDeath},
    {"sharehp", sharehp},
    {"lifeLeech", lifeLeech},
};

// These fill in the amount and leave the permission at true, so in a veto hook they forbid
// nothing.
constexpr Named<double (*)(const Call&)> values[] = {
    {"petPropTrans", petPropTrans},
    {"propByPercent", [](const Call& call) { return propByPercent(call.owner, call.row); }},
};

bool never(const Call&) { return false; }
// Forbids the action for ordinary objects and lets projectiles carry on... by answering true for
// the former and false for the latter would be the reverse: the answer is true unless the owner is
// a projectile.
bool unlessProjectile(const Call& call) { return !call.owner.isProjectile(); }

constexpr Named<bool (*)(const Call&)> vetoes[] = {
    {"beforeStone", unlessProjectile},
    {"beforeChaos", unlessProjectile},
    {"beforeChaosAction", never},
    {"disableMove", never},
};

}  // namespace

BuffScript::Answer BuffScript::execScript(Buff& buff, const ScriptRow* row, const HitEvent* hit) {
  if (!row) return {};
  const ScriptNesting nesting(buff.owner.field(), *row);
  // Stops a chain such as a buff whose add script adds another that does the same. The answer is
  // then the default one: allowed, with an amount of 0.
  if (nesting.tooDeep()) return {};

  const Call call{buff, buff.owner, *row, hit};
  if (const auto* effect = findNamed(effects, row->func)) {
    (*effect)(call);
  } else if (const auto* hitEffect = findNamed(hitEffects, row->func)) {
    if (hit) (*hitEffect)(call, *hit);
  } else if (const auto* value = findNamed(values, row->func)) {
    return {.amount = (*value)(call)};
  } else if (const auto* veto = findNamed(vetoes, row->func)) {
    return {.allowed = (*veto)(call)};
  } else {
    // An unknown name is logged and then counts as a script that did nothing.
    logMissing("buff script", row->func);
  }
  return {};
}

}  // namespace zumel::battle

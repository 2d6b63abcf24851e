/*
 * Runs the effect that a script row names. execScript looks the row's func up in the effects table
 * and hands the source, the row and the optional buff context over as one Call. propByPercent is
 * dealt with before the lookup because it alone returns an amount. Scripts can run scripts, as
 * changePropByScript does for its amounts, so each run first passes a nesting guard.
 */
#include "battle/field/SkillScript.h"

#include "base/Log.h"
#include "battle/Named.h"
#include "battle/field/Projectile.h"
#include "battle/field/ScriptSupport.h"

namespace zumel::battle {
namespace {

// How far short of its target attackTargetScript puts its projectile.
constexpr double strikeDistance = 90;

// Holds references only, so it must not outlive the execScript call that builds it. `buff` is null
// when no buff runs the row.
struct Call {
  BattleObj& source;
  const ScriptRow& row;
  const BuffContext* buff;

  BattleDesign& design() const { return source.field().design(); }
};

void shootOneScript(const Call& call) {
  Shot shot = Shot::scattered(call.source, call.row);
  // The shot still starts from the source; only the credit and the target are taken over from the
  // buff's caster.
  if (call.buff && call.source.checkRelation(call.buff->relation, call.buff->caster)) {
    shot.credited = &call.buff->caster;
    shot.target = call.buff->caster.target;
  }
  shot.fire();
}

void attackTargetScript(const Call& call) {
  const BattleObj* target = call.source.target;
  if (!target) return;
  // With a target at x 500, a source facing 1 puts the projectile at 410, and one facing -1 puts
  // it at 590.
  const double x = target->x() - call.source.dir() * strikeDistance;
  Shot{call.source, call.design().skill(call.row.var(1).text), x, target->y}.fire();
}

void destroyScript(const Call& call) { call.source.field().removeObject(call.source); }

// Buff var1, at the chance var2, for everyone in the relation var3; with var4, for the target only.
void addBuffBySide(const Call& call) {
  BattleObj& source = call.source;
  // Rolled once for the whole call: either everyone related gets the buff or nobody does.
  if (!rollChance(source, call.row.var(2))) return;
  const BuffRow* buff = call.design().buff(call.row.var(1).text);
  const Relation relation = call.row.var(3).relation();
  if (!call.row.var(4).isSet) {
    forEachRelated(source, relation, [&](BattleObj& obj) { obj.buffs.addBuff(buff); });
  } else if (source.target && source.checkRelation(relation, *source.target)) {
    source.target->buffs.addBuff(buff);
  }
}

void removeBuffByType(const Call& call) {
  if (!rollChance(call.source, call.row.var(1))) return;
  // The types start at var2, as var1 is the chance. The first unset parameter ends the list, so
  // whatever follows a gap is not read.
  for (int i = 2; i <= ScriptRow::parameterCount && call.row.var(i).isSet; ++i) {
    call.source.buffs.removeBuffByType(call.row.var(i).text);
  }
}

void removeBuffBySide(const Call& call) {
  if (!rollChance(call.source, call.row.var(1))) return;
  call.source.buffs.removeBuffBySide(call.row.var(2).text);
}

void changeProp(const Call& call) {
  changePairs(call.source, call.row, [](const auto& amount) { return amount.number; });
}

void changePropByScript(const Call& call) {
  changePairs(call.source, call.row, [&](const auto& id) -> std::optional<double> {
    const ScriptRow* value = call.design().script(id.text);
    // Keeps a missing row apart from a script that ran and gave 0.
    if (!value) return std::nullopt;
    return SkillScript::execScript(call.source, value);
  });
}

// A name must stand here to be run. changeLine is listed with an empty body so that rows using it
// are not logged as missing.
constexpr Named<void (*)(const Call&)> effects[] = {
    {"shootOneScript", shootOneScript},
    {"attackTargetScript", attackTargetScript},
    {"destroyScript", destroyScript},
    {"addBuffBySide", addBuffBySide},
    {"removeBuffByType", removeBuffByType},
    {"removeBuffBySide", removeBuffBySide},
    {"changeProp", changeProp},
    {"changePropByScript", changePropByScript},
    {"changeLine", [](const Call&) {}},
};

}  // namespace

double SkillScript::execScript(BattleObj& source, const ScriptRow* row, const BuffContext* buff) {
  if (!row) return 0;
  // Named, so that it lasts until the effect has returned and nested runs happen within its
  // lifetime.
  const ScriptNesting nesting(source.field(), *row);
  if (nesting.tooDeep()) return 0;
  if (row->func == "propByPercent") return propByPercent(source, *row);

  const auto* effect = findNamed(effects, row->func);
  effect ? (*effect)({source, *row, buff}) : logMissing("skill script", row->func);
  return 0;
}

void SkillScript::execWithBuff(BattleObj& source, const ScriptRow* row) {
  if (row) withPreBuff(source, *row, [&] { execScript(source, row); });
}

}  // namespace zumel::battle

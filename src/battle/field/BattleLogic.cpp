/*
 * Resolves one strike frame of a skill. The targets come from one of three sources, chosen by the
 * skill's flags: a rectangle test, everyone in the relation, or the attacker's own target. They
 * are put in order if the skill asks for it, and then the span around the attacker's current frame
 * runs its script on them. Without targets nothing runs and no combo is reported.
 */
#include "battle/field/BattleLogic.h"

#include <cmath>

#include "battle/field/BattleField.h"
#include "battle/field/HurtScript.h"
#include "battle/field/ScriptSupport.h"

namespace zumel::battle {
namespace {

using Targets = std::vector<BattleObj*>;

// Rectangles that only touch do not collide. The middle of the overlap becomes the target's `pt`.
bool hasCollision(BattleObj& target, const BattleObj& attacker, const FrameRect& strike) {
  // Depth is compared apart from the rectangles, which know only x and y. A distance of exactly
  // depthReach still hits.
  if (std::abs(target.pz() - attacker.pz()) > BattleConfig::depthReach) return false;
  const auto body = target.view.getHitRect();
  if (!body || strike.x1 >= body->x2 || strike.y1 >= body->y2 || strike.x2 <= body->x1 ||
      strike.y2 <= body->y1) {
    return false;
  }
  const double x = (std::max(strike.x1, body->x1) + std::min(strike.x2, body->x2)) / 2;
  const double y = (std::max(strike.y1, body->y1) + std::min(strike.y2, body->y2)) / 2;
  // Measured from the middle of the body, halfAnchor above the target's y. With y 300, half anchor
  // 40 and an overlap centred on 250, pt.y is 250 - 300 + 40 = -10, just above the middle.
  target.pt = {x - target.x(), y - target.y + target.view.halfAnchor()};
  return true;
}

Targets getTarget(BattleObj& attacker, const SkillRow& skill) {
  Targets targets;
  if (skill.useHitRect) {
    const auto strike = attacker.view.getAttRect();
    if (!strike) return targets;
    targets = attacker.field().getObjects(attacker, skill.targetType);
    std::erase_if(targets, [&](BattleObj* target) {
      // The attacker never strikes itself here, even where the relation includes it.
      return target == &attacker || !hasCollision(*target, attacker, *strike);
    });
  } else if (!skill.isTarget) {
    // Nothing here asks about distance or removes the attacker, so Self and All reach it too.
    for (BattleObj* obj : attacker.field().getBattleObjList()) {
      if (attacker.checkRelation(skill.targetType, *obj)) targets.push_back(obj);
    }
  } else if (attacker.target) {
    targets.push_back(attacker.target);
  }
  return targets;
}

// Only the first span that holds the current frame acts.
void getActionResult(BattleObj& attacker, const Command& action, const Targets& targets) {
  const int frame = attacker.view.frame();
  int spanIndex = 0;
  for (const SpanRow& span : action.skill->spans) {
    ++spanIndex;
    // Both bounds are exclusive: low 3 and high 6 act on frames 4 and 5. spanIndex counts from 1
    // and includes the spans that are skipped.
    if (frame <= span.low || frame >= span.high) continue;
    if (!span.valueFunction) return;
    preScriptBuff(attacker, *span.valueFunction);
    HurtScript::execScript({attacker, targets, *action.skill, span, spanIndex, *action.hits});
    // A battle that has stopped takes nothing off.
    if (attacker.field().isStart()) afterScriptBuff(attacker, *span.valueFunction);
    return;
  }
}

}  // namespace

void BattleLogic::actionLogic(BattleObj& attacker, const Command& action) {
  Targets targets = getTarget(attacker, *action.skill);
  if (targets.empty()) return;
  if (action.skill->front) {
    // The script gets the targets in the order in which the blow travels. At x 250, 100 and 180,
    // an attacker facing right meets 100, 180, 250, and one facing left 250, 180, 100.
    std::ranges::stable_sort(targets, {}, &BattleObj::x);
    if (attacker.dir() < 0) std::ranges::reverse(targets);
  }
  getActionResult(attacker, action, targets);

  BattleField& field = attacker.field();
  field.listener().onCombo(field.team().getTeamPData(Side::A).maxHits());
}

}  // namespace zumel::battle

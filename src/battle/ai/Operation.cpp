/*
 * Turns the names and parameters of a leaf into an Operation once, so that this is not done at
 * every step. The constructor settles op first, since the reading of the arguments depends on it,
 * then the first argument in all its forms, and the target last. An op left Unknown later does
 * nothing as an action and is False as a condition.
 */
#include "battle/ai/Operation.h"

#include <algorithm>

#include "base/Log.h"
#include "base/NumberText.h"
#include "battle/Named.h"

namespace zumel::battle {
namespace {

using enum Operation::Op;
using Target = Operation::Target;

constexpr Named<Operation::Op> operations[] = {
    {"attack", Attack},
    {"attackByType", AttackByType},
    {"attackByVSkill", AttackByVSkill},
    {"attackRandom", AttackRandom},
    {"goto", Goto},
    {"setProp", SetProp},
    {"setTmpProp", SetTmpProp},
    {"setShareData", SetShareData},
    {"checkGameObjects", CheckGameObjects},
    {"getShareData", GetShareData},
    {"getProp", GetProp},
    {"hasBuff", HasBuff},
    {"hasSkillType", HasSkillType},
    {"getTmpProp", GetTmpProp},
    {"random", Random},
};
constexpr Named<Target> targets[] = {{"Direct", Target::Direct},
                                     {"PreTargets", Target::PreTargets},
                                     {"PreCoordinate", Target::PreCoordinate}};
constexpr Named<AIMove::Way> ways[] = {
    {"walk", AIMove::Way::Walk}, {"run", AIMove::Way::Run}, {"fly", AIMove::Way::Fly}};

AIValue valueOf(const Param& param) {
  if (const auto* point = std::any_cast<Coordinate>(&param.objValue)) return *point;
  if (const auto* objects = std::any_cast<GameObjects>(&param.objValue)) return *objects;
  if (param.value.isNumber()) return param.value.number();
  return param.value.isText() ? AIValue(param.value.text()) : AIValue();
}

// Trees write numbers as text as often as not; anything else would store nothing.
AIValue propertyValue(const AIValue& given, const std::string& leaf) {
  if (std::holds_alternative<double>(given)) return given;
  const auto* text = std::get_if<std::string>(&given);
  if (const auto number = text ? parseNumber(*text) : std::nullopt) return *number;
  logMissing("AI number", leaf + (text ? " " + *text : ""));
  return {};
}

std::optional<Target> targetOf(const Param& param) {
  // An object is itself the target; without one, the text has to be one of the target names.
  return param.objValue.has_value() ? Target::Argument : lookUp(targets, param.value.text());
}

}  // namespace

size_t BlackboardKeys::slotOf(const std::string& key) {
  const size_t slot = std::ranges::find(keys_, key) - keys_.begin();
  // Keys are only ever appended, so slots given out stay right. The first new key gets slot 2,
  // while the name targets gets slot 0, the entry that checkGameObjects fills.
  if (slot == keys_.size()) keys_.push_back(key);
  return slot;
}

Operation::Operation(const LeafData& leaf, ASTCacher& expressions, BlackboardKeys& keys)
    : op(lookUp(operations, leaf.op).value_or(Unknown)),
      check(readExpression(expressions, leaf.check)) {
  if (op == Unknown || (leaf.kind == NodeKind::ActionNode && !isAction())) {
    logMissing("AI operation", leaf.op);
    op = Unknown;
    return;
  }

  // A leaf with too few parameters reads empty ones here instead of running past the end.
  const auto param = [&](size_t i) { return i < leaf.params.size() ? leaf.params[i] : Param(); };
  const Value first = param(0).value;
  // Skill types are texts, so a type that is given as a number matches none.
  if (first.isText() || (op != AttackByType && op != HasSkillType)) id = first.text();
  property = first.integer();
  way = lookUp(ways, id);
  if (op == SetShareData || op == GetShareData) slot = keys.slotOf(id);
  // The selection of checkGameObjects is its first parameter; the other operations have their
  // argument second.
  argument = valueOf(param(op == CheckGameObjects ? 0 : 1));
  if (op == SetProp) argument = propertyValue(argument, leaf.op + " " + first.text());

  // This relies on the order of Op: the attacks are 1 to 4 and Goto is 5, and Unknown has already
  // returned.
  if (op <= Goto) {
    const auto named = targetOf(param(1));
    // Direct names no place to go to, so only attacks may use it.
    if (named && !(op == Goto && named == Target::Direct)) {
      target = *named;
    } else {
      logMissing("AI target", leaf.op + " " + param(1).value.describe());
      op = Unknown;
    }
  }
}

}  // namespace zumel::battle

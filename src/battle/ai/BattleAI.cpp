/*
 * Carries out the leaves of one object's tree: an action goes through act() and can end in a
 * command, while a condition goes through ask() and has its answer turned into a Truth. Leaves
 * work together through sharedData_: checkGameObjects() leaves what it found in two fixed slots,
 * and resolveTarget() picks it up for a later move or attack. waiting_ ties an action to its
 * command: it is set when a command was made, and the action goes on executing until
 * finishAction() clears it.
 */
#include "battle/ai/BattleAI.h"

#include "base/Log.h"
#include "battle/ai/BOHandler.h"
#include "battle/ai/dsl/DSLCal.h"

namespace zumel::battle {
namespace {

using Op = Operation::Op;
using Target = Operation::Target;
using enum EActionNodeStatus;

DSLValue orFalse(const auto& evaluate) {
  try {
    return evaluate();
  } catch (const DSLError& error) {
    logMissing("value of an AI condition", error.what());
    return false;
  }
}

// A bool alone decides between True and False. A number is Other even when it is 0, so without a
// check a stored 0 still holds in a priority selector.
Truth judge(const DSLValue& value) {
  if (const bool* truth = value.as<bool>()) return truthOf(*truth);
  return value.isNone() ? Truth::Nothing : Truth::Other;
}

// An entry of another kind than its reader needs counts as absent.
template <class T>
AIValue only(const AIValue& entry) {
  return std::holds_alternative<T>(entry) ? entry : AIValue();
}

}  // namespace

// Operations index sharedData_ by the slots handed out at loading, so it gets one empty entry for
// each key of the tree.
BattleAI::BattleAI(AIObject& self, AIManager& manager, const std::string& treeName)
    : self_(self),
      tree_(manager.getAI(treeName)),
      logic_(self, manager),
      rootNode_(tree_.file, *this),
      sharedData_(tree_.keys.size()) {}

EActionNodeStatus BattleAI::actionOpHandler(const BTNode& action) {
  // The running node has already made its command and is only polled here; acting on it again
  // would issue a second one.
  if (&action == rootNode_.curActionNode) return waiting_ ? Executing : Finish;
  const auto status = act(tree_.operations[action.data().leaf]);
  waiting_ = status == Executing;
  return status;
}

Truth BattleAI::conditionOpHandler(const BTNode& condition) {
  const Operation& operation = tree_.operations[condition.data().leaf];
  if (operation.op == Op::Unknown) return Truth::False;
  const DSLValue value = ask(operation);
  if (!operation.check) return judge(value);
  return judge(orFalse([&] { return SingleVarCal::eval(value, *operation.check); }));
}

EActionNodeStatus BattleAI::act(const Operation& operation) {
  switch (operation.op) {
    case Op::Attack:
    case Op::AttackByType:
    case Op::AttackByVSkill:
    case Op::AttackRandom: return attack(operation) ? Executing : Finish;
    case Op::Goto: return goTo(operation) ? Executing : Finish;
    case Op::SetProp:
      if (const auto* value = std::get_if<double>(&operation.argument)) {
        self_.setProp(operation.property, *value);
      }
      return Finish;
    case Op::SetShareData: sharedData_[operation.slot] = operation.argument; return Finish;
    default: return Finish;
  }
}

// A point, a list of objects or nothing.
AIValue BattleAI::resolveTarget(const Operation& operation) {
  switch (operation.target) {
    case Target::PreTargets: return only<AIObjects>(sharedData_[BlackboardKeys::targets]);
    case Target::PreCoordinate: return only<Coordinate>(sharedData_[BlackboardKeys::coordinate]);
    default: break;
  }
  // Direct ends up here too, with its name as a text argument, and so gives nothing. A selection
  // is searched now, and gives a list even when no object passes.
  const auto* selection = std::get_if<GameObjects>(&operation.argument);
  return selection ? getBattleObjects(*selection) : only<Coordinate>(operation.argument);
}

const Id* BattleAI::resolveSkill(const Operation& operation) {
  if (operation.op == Op::AttackByType) return self_.getSkillBySkillType(operation.id);
  return operation.op == Op::Attack ? &operation.id : nullptr;
}

bool BattleAI::goTo(const Operation& operation) {
  const AIValue target = resolveTarget(operation);
  if (const auto* objects = std::get_if<AIObjects>(&target)) {
    return logic_.gotoGameObjects(operation.way.value_or(AIMove::Way::Run), *objects);
  }
  const auto* point = std::get_if<Coordinate>(&target);
  return point && operation.way && logic_.gotoCoordinate(*operation.way, *point);
}

// Random numbers are drawn for the candidates' conditions, then the skill, then the target.
bool BattleAI::attack(const Operation& operation) {
  AIValue target = resolveTarget(operation);
  const bool direct = operation.target == Target::Direct;
  // An empty list passes this test and is turned down later by attackGameObjects(); nothing at all
  // stops here, before a skill is looked up.
  if (!direct && target.index() == 0) return false;
  auto* objects = std::get_if<AIObjects>(&target);
  if (objects) {
    logPrint("BattleAILogic.attackGameObjects", static_cast<int>(operation.op), operation.id,
             objects->size());
  }

  const Id* skill = resolveSkill(operation);
  if (!skill) return false;
  if (direct) return logic_.attackDirect(*skill, rootNode_.curTime);
  if (objects) return logic_.attackGameObjects(*skill, std::move(*objects));
  return logic_.attackCoordinate(*skill, std::get<Coordinate>(target));
}

DSLValue BattleAI::ask(const Operation& operation) {
  switch (operation.op) {
    case Op::CheckGameObjects: {
      const auto* selection = std::get_if<GameObjects>(&operation.argument);
      return selection && selection->creatures ? checkGameObjects(*selection) : false;
    }
    case Op::GetShareData: return getShareData(operation.slot);
    case Op::GetProp: return self_.getProp(operation.property);
    case Op::HasBuff: return self_.hasBuff(operation.id);
    case Op::HasSkillType: return self_.getSkillBySkillType(operation.id) != nullptr;
    case Op::GetTmpProp: return 0.0;
    case Op::Random: return static_cast<double>(self_.random());
    // An action run as a condition gives its status as a number: 2 when it made a command, 3 when
    // it did not. waiting_ stays as it was.
    default: return static_cast<double>(act(operation));
  }
}

DSLValue BattleAI::checkGameObjects(const GameObjects& selection) {
  AIObjects found = getBattleObjects(selection);
  const auto count = static_cast<double>(found.size());
  AIValue& targets = sharedData_[BlackboardKeys::targets];
  AIValue& coordinate = sharedData_[BlackboardKeys::coordinate];
  // The slots are written before num is judged, so three found objects stay as targets even if num
  // then refuses the count. Finding none clears what an earlier check left.
  if (found.empty()) {
    targets = coordinate = {};
  } else {
    const auto first = found.front()->place();
    coordinate = Coordinate{first.x, first.y};
    targets = std::move(found);
  }
  if (!selection.num) return count > 0;
  return orFalse([&] { return DSLCal::evalValue(count, *selection.num); });
}

DSLValue BattleAI::getShareData(size_t slot) {
  const AIValue& entry = sharedData_[slot];
  if (entry.index() == 0) return {};
  if (const auto* number = std::get_if<double>(&entry)) return *number;
  if (const auto* text = std::get_if<std::string>(&entry)) return *text;

  // The map is shared by all calls, so a pointer handed out earlier shows the new entry from here
  // on. Two objects become 1 and 2 with their IDs; a stored selection gives an empty map.
  sharedMap_.clear();
  if (const auto* point = std::get_if<Coordinate>(&entry)) {
    sharedMap_ = {{"x", point->x}, {"y", point->y}};
  } else if (const auto* objects = std::get_if<AIObjects>(&entry)) {
    for (const AIObject* object : *objects) {
      sharedMap_.emplace_back(static_cast<double>(sharedMap_.size() + 1), object->ID());
    }
  }
  return &sharedMap_;
}

AIObjects BattleAI::getBattleObjects(const GameObjects& selection) {
  const auto here = self_.place();
  const auto passes = [&](AIObject& candidate) {
    if (selection.region && !selection.region->contains(candidate.place().x, here)) return false;
    if (!selection.condition) return true;
    const auto ask = [&] { return DSLCal::calAST(*selection.condition, BOHandler(candidate)); };
    // Only False or a failed expression drops a candidate; an answer of nothing or of 0 keeps it.
    // Candidates outside the region never get this far.
    return judge(orFalse(ask)) != Truth::False;
  };
  AIObjects objects = self_.getObjects(selection.relation);
  std::erase_if(objects, [&](AIObject* candidate) { return !passes(*candidate); });
  return objects;
}

}  // namespace zumel::battle

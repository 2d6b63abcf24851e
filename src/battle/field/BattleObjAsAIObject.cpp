// A battle object as the AI sees and steers it. Every AIObject of a field is a BattleObj.
#include "battle/field/BattleField.h"

namespace zumel::battle {
namespace {

// Any way other than walking or flying is a run.
CommandConfig commandType(AIMove::Way way) {
  switch (way) {
    case AIMove::Way::Walk: return CommandConfig::WALK;
    case AIMove::Way::Fly: return CommandConfig::FLY;
    default: return CommandConfig::RUN;
  }
}

}  // namespace

AIObject::Place BattleObj::place() const { return {x_, y, pz_, dir_, groundHeight()}; }

// The walking speed goes out as the bare property, while the running and flying speeds already
// include viewScale.
AIObject::Gait BattleObj::gait() const {
  return {getProp(prop::walkSpeed), runSpeed(), flySpeedY(), followOffx(), data_.dataScale};
}

const Id* BattleObj::getSkillBySkillType(const Id& type) {
  const auto found = skillsByType_.find(type);
  if (found == skillsByType_.end()) return nullptr;
  const auto& skills = found->second;
  // A list in the map is never empty, since the constructor creates it only to add a skill. A
  // single skill draws no random number; an extra draw here would shift all later ones from the
  // field's shared generator.
  return skills[skills.size() > 1 ? random() % skills.size() : 0];
}

AIObjects BattleObj::getObjects(Relation relation) {
  const auto objects = field_.getObjects(*this, relation);
  return {objects.begin(), objects.end()};
}

int BattleObj::random() { return field_.random().getNumber(); }

void BattleObj::setTarget(AIObject& object) { target = static_cast<BattleObj*>(&object); }

CommandPtr BattleObj::toCommand(const AIAction& action) {
  return Command::action(field_.design().skill(action.skillId), action.dir);
}

void BattleObj::addCommandDirect(const AIAction& action) {
  commands.addCommandDirect(field_.tick(), toCommand(action));
}

void BattleObj::addCommandDirect(const AIMove& move) {
  CommandPtr command = Command::make(commandType(move.way), move.dir);
  command->direx = move.direx;
  command->pos = move.position;
  // A move without an object gives null here, which the cast keeps.
  command->battleObj = static_cast<BattleObj*>(move.gameObj);
  // The follow-up action is built now but not queued: it travels inside the move, and only the
  // move enters the command list, under the current tick.
  if (move.action) command->nextAction = toCommand(*move.action);
  commands.addCommandDirect(field_.tick(), std::move(command));
}

}  // namespace zumel::battle

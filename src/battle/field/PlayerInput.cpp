#include "battle/field/PlayerInput.h"

#include "battle/BattleConfig.h"
#include "data/Template.h"

namespace zumel::battle {

Value toValue(const PlayerInputs& inputs) {
  Value::List list;
  list.reserve(inputs.size());
  for (const PlayerInput& input : inputs) {
    list.push_back(
        Value::array({input.tick, static_cast<int>(input.type), input.dir, input.skill}));
  }
  return list;
}

std::optional<PlayerInputs> readInputs(const Value& value, const Template& templates,
                                       int maxTicks) {
  if (!value.isList()) return std::nullopt;
  PlayerInputs inputs;
  for (const Value& entry : value.list()) {
    if (!entry.isList() || entry.size() != 4) return std::nullopt;
    const Value &tick = entry.at(0), &type = entry.at(1), &dir = entry.at(2), &skill = entry.at(3);
    const int last = inputs.empty() ? 0 : inputs.back().tick;
    if (!tick.isNumber() || tick.number() != tick.integer() ||
        tick.integer() % BattleConfig::STEP || tick.integer() <= last ||
        tick.integer() > maxTicks) {
      return std::nullopt;
    }
    PlayerInput input{tick.integer(), static_cast<CommandType>(type.integer(-1)), dir.integer(9)};
    const bool action = input.type == CommandType::Action;
    if (!type.isNumber() || !dir.isNumber() || input.dir < -1 || input.dir > 1 ||
        (!action && input.type != CommandType::Stand && input.type != CommandType::Run) ||
        !skill.isText() || action != !skill.text().empty() ||
        (action && !templates.find("Skill", skill.text()))) {
      return std::nullopt;
    }
    input.skill = skill.text();
    inputs.push_back(std::move(input));
  }
  return inputs;
}

}  // namespace zumel::battle

/*
 * Turns the player's inputs into a plain list and back. The way back checks each entry against the
 * one before it and against the pad's skills, and stops at the first that fails, so a fault always
 * comes with the good inputs that precede it.
 */
#include "battle/field/PlayerInput.h"

#include <algorithm>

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

ReadInputs readInputs(const Value& value, const Template& templates, const std::vector<Id>& skills,
                      int maxTicks) {
  ReadInputs read;
  if (!value.isList()) {
    read.fault.emplace(-1, value);
    return read;
  }
  PlayerInputs& inputs = read.inputs;
  // Each good entry adds exactly one input, so the size is the index of the faulty one: a bad
  // third entry reports 2.
  const auto faulty = [&](const Value& entry) {
    read.fault.emplace(static_cast<int>(inputs.size()), entry);
    return read;
  };
  for (const Value& entry : value.list()) {
    if (!entry.isList() || entry.size() != 4) return faulty(entry);
    const Value &tick = entry.at(0), &type = entry.at(1), &dir = entry.at(2), &skill = entry.at(3);
    // Starting from 0 makes the first tick at least one STEP, and the strict comparison refuses
    // two inputs for the same frame.
    const int last = inputs.empty() ? 0 : inputs.back().tick;
    if (!tick.isNumber() || tick.number() != tick.integer() ||
        tick.integer() % BattleConfig::STEP || tick.integer() <= last ||
        tick.integer() > maxTicks) {
      return faulty(entry);
    }
    // The fallback of 9 lies outside -1 to 1, so a missing direction cannot pass as a stand.
    PlayerInput input{tick.integer(), static_cast<CommandConfig>(type.integer(-1)), dir.integer(9)};
    const bool action = input.type == CommandConfig::ACTION;
    if (!type.isNumber() || !dir.isNumber() || input.dir < -1 || input.dir > 1 ||
        (!action && input.type != CommandConfig::STAND && input.type != CommandConfig::RUN) ||
        !skill.isText() || (!action && !skill.text().empty())) {
      return faulty(entry);
    }
    // An empty slot's button holds "", which the field refuses on both sides alike.
    const Id id = skill.text();
    if (action && !id.empty() &&
        !(std::ranges::find(skills, id) != skills.end() && templates.find("Skill", id))) {
      return faulty(entry);
    }
    input.skill = id;
    inputs.push_back(std::move(input));
  }
  return read;
}

}  // namespace zumel::battle

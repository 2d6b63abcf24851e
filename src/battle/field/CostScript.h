// What skills, jumps and guards cost. Each function pays and answers true, or changes nothing.
#pragma once

namespace zumel::battle {

class BattleObj;
struct ScriptRow;
struct SkillRow;

namespace CostScript {

// No row is no cost.
bool execScript(BattleObj& obj, const SkillRow& skill, const ScriptRow* row);
bool jumpCost(BattleObj& obj);
bool defendCost(BattleObj& obj);

}  // namespace CostScript
}  // namespace zumel::battle

// When an object last used each of its skills.
#pragma once

#include <map>

#include "battle/BattleConfig.h"
#include "battle/design/Rows.h"

namespace zumel::battle {

class SkillCDManager {
 public:
  // In milliseconds.
  static int skillCD(const SkillRow& skill) { return skill.cd * BattleConfig::STEP; }

  bool canExecSkill(const SkillRow& skill, int tick) const {
    const auto used = tag_.find(&skill);
    return used == tag_.end() || tick - used->second >= skillCD(skill);
  }
  void execSkill(const SkillRow& skill, int tick) {
    if (skill.cd > 0) tag_[&skill] = tick;
  }

 private:
  std::map<const SkillRow*, int> tag_;
};

}  // namespace zumel::battle

// The design data of the battle AI, each piece parsed once: trees, their expressions, and the
// reach of skills. It must outlive every AI that it serves.
#pragma once

#include "battle/ai/Operation.h"

namespace zumel {
class FileLookup;
}

namespace zumel::battle {

struct BattleTree {
  TreeFile file;
  std::vector<Operation> operations;  // One for each of the file's leaves.
  BlackboardKeys keys;
};

// The distances to a target from which a skill is used, before the user's scale.
struct SkillSpan {
  double minregion = 0, maxregion = 0;
};

class AIManager {
 public:
  // The tree of pets, and of the characters that the computer plays.
  static inline const std::string petAI = "PetAI";

  AIManager(const FileLookup& files, const Template& templates)
      : files_(files), templates_(templates) {}

  // "res/AI/Battle/<name>.xml". One that is absent or malformed is reported, and does nothing.
  const BattleTree& getAI(const std::string& name);
  // Nothing for a skill without a row, which is reported.
  std::optional<SkillSpan> getSkillSpan(const Id& skillId);

 private:
  TreeFile read(const std::string& path);

  const FileLookup& files_;
  const Template& templates_;
  ASTCacher expressions_;
  std::map<std::string, BattleTree> trees_;
  std::map<Id, std::optional<SkillSpan>> spans_;
};

}  // namespace zumel::battle

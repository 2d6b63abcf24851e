// What an expression can ask about one battle object: getProp(id), hasBuff(id), hasSkillType(type)
// and getTmpProp(id). A plain name stands for its own text.
#pragma once

#include "battle/ai/AIObject.h"
#include "battle/ai/dsl/ASTParser.h"

namespace zumel::battle {

class BOHandler final : public DSLHandlers {
 public:
  explicit BOHandler(AIObject& bo);

  DSLValue varHandler(const std::string& name) const override { return name; }
  DSLValue funcHandler(const std::string& name) const override;

 private:
  std::pair<std::string_view, DSLCallable> operations_[4];
};

}  // namespace zumel::battle

// Evaluates an expression's tree. It knows nothing of battles: all that it can read comes through
// two handlers. Both sides of every operator are evaluated, "and" and "or" included, and fights
// depend on that, since a call may draw a random number.
#pragma once

#include "battle/ai/dsl/AST.h"

namespace zumel::battle {

class DSLHandlers {
 public:
  virtual DSLValue varHandler(const std::string& name) const = 0;
  // What a name stands for where it is called.
  virtual DSLValue funcHandler(const std::string& name) const = 0;

 protected:
  ~DSLHandlers() = default;
};

class ASTParser {
 public:
  explicit ASTParser(const DSLHandlers& handlers) : handlers_(handlers) {}

  // Throws DSLError when an operator, a call or an index meets a value of the wrong kind.
  DSLValue parse(const AST& tree) const;

 private:
  DSLValue applySuffix(const DSLValue& head, const AST& suffix) const;

  const DSLHandlers& handlers_;
};

}  // namespace zumel::battle

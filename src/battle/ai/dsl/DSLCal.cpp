/*
 * Joins a tree to its handlers and evaluates it. The shortcuts for a single value supply handlers
 * that ignore the name.
 */
#include "battle/ai/dsl/DSLCal.h"

namespace zumel::battle {
namespace {

class SameForEveryName final : public DSLHandlers {
 public:
  SameForEveryName(const DSLValue& variable, const DSLValue& function)
      : variable_(variable), function_(function) {}

  DSLValue varHandler(const std::string&) const override { return variable_; }
  DSLValue funcHandler(const std::string&) const override { return function_; }

 private:
  // Only references are kept, so an object of this class must not outlive the statement that makes
  // it. The temporary empty value in evalValue() lasts just that long.
  const DSLValue& variable_;
  const DSLValue& function_;
};

}  // namespace

DSLValue DSLCal::calAST(const AST* tree, const DSLHandlers& handlers) {
  if (!tree) throw DSLError("the text did not parse");
  return ASTParser(handlers).parse(*tree);
}

DSLValue DSLCal::calDSL(ASTCacher& cache, std::string_view text, const DSLHandlers& handlers) {
  return calAST(cache.getByDSL(text), handlers);
}

DSLValue DSLCal::evalValue(const DSLValue& value, const AST* tree) {
  // A called name gets the empty value, so applying the call throws.
  return calAST(tree, SameForEveryName(value, {}));
}

DSLValue SingleVarCal::eval(const DSLValue& value, const AST* tree) {
  return DSLCal::calAST(tree, SameForEveryName(value, value));
}

}  // namespace zumel::battle

/*
 * Answers an expression's function calls for one battle object, by looking the name up in a table
 * of lambdas that hold the object by reference, so the object must outlive the handler.
 */
#include "battle/ai/BOHandler.h"

#include "base/Value.h"

namespace zumel::battle {
namespace {

Value firstOf(DSLArguments arguments) {
  if (arguments.empty()) return {};
  if (const auto* number = arguments[0].as<double>()) return *number;
  const auto* text = arguments[0].as<std::string>();
  return text ? Value(*text) : Value();
}

}  // namespace

BOHandler::BOHandler(AIObject& bo)
    : operations_{
          {"getProp", [&bo](DSLArguments args) { return bo.getProp(firstOf(args).integer()); }},
          {"hasBuff", [&bo](DSLArguments args) { return bo.hasBuff(firstOf(args).text()); }},
          {"hasSkillType",
           [&bo](DSLArguments args) {
             const Value type = firstOf(args);
             return type.isText() && bo.getSkillBySkillType(type.text());
           }},
          {"getTmpProp", [](DSLArguments) { return 0.0; }}} {}

DSLValue BOHandler::funcHandler(const std::string& name) const {
  for (const auto& [known, operation] : operations_) {
    // The answer points into this handler's table, so it must not be used after the handler is
    // gone.
    if (known == name) return &operation;
  }
  return {};
}

}  // namespace zumel::battle

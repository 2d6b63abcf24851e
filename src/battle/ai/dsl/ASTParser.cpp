/*
 * Walks the tree recursively and gives one value for each node. Names are resolved by the
 * handlers, operators are applied to finished operands, and a chain passes its value from suffix
 * to suffix. A value of the wrong kind throws DSLError, which ends the whole evaluation.
 */
#include "battle/ai/dsl/ASTParser.h"

#include <fmt/format.h>

#include <cmath>

#include "base/NumberText.h"

namespace zumel::battle {
namespace {

using Op = AST::Op;
using Tag = AST::Tag;

template <class T>
const T& expect(const DSLValue& value, const char* complaint) {
  if (const T* held = value.as<T>()) return *held;
  throw DSLError(complaint);
}

// A text that reads as a number counts as one, so "3" + 4 is 7. Comparisons do not convert in this
// way.
double toNumber(const DSLValue& value) {
  if (const auto* text = value.as<std::string>()) {
    if (const auto number = parseNumber(*text)) return *number;
  }
  return expect<double>(value, "arithmetic needs numbers");
}

std::string toText(const DSLValue& value) {
  // Whole numbers join without a decimal point: 3 .. "x" gives "3x".
  if (const auto* number = value.as<double>()) return fmt::format("{:.14g}", *number);
  return expect<std::string>(value, "only texts and numbers can be joined");
}

std::partial_ordering order(const DSLValue& a, const DSLValue& b) {
  constexpr auto complaint = "only two numbers or two texts have an order";
  // The left side decides the kind, and the right side must match it or the comparison throws.
  if (const auto* number = a.as<double>()) return *number <=> expect<double>(b, complaint);
  return expect<std::string>(a, complaint) <=> expect<std::string>(b, complaint);
}

DSLValue member(const DSLValue& map, const DSLValue& key) {
  for (const auto& entry : *expect<const DSLMap*>(map, "only a map has members")) {
    if (entry.first == key) return entry.second;
  }
  // A missing key gives no value and is no error, but a head that is not a map throws.
  return {};
}

// Of a text in bytes; of a map, how far its keys count up from 1.
double length(const DSLValue& value) {
  if (const auto* text = value.as<std::string>()) return static_cast<double>(text->size());
  // Keys 1, 2 and 4 give 2, because counting stops at the first gap. Each count searches the map
  // again from its start.
  double count = 0;
  while (!member(value, count + 1).isNone()) ++count;
  return count;
}

DSLValue applyUnary(Op op, const DSLValue& operand) {
  if (op == Op::Not) return !operand.truthy();
  return op == Op::Length ? length(operand) : -toNumber(operand);
}

double applyArithmetic(Op op, double a, double b) {
  switch (op) {
    case Op::Plus: return a + b;
    case Op::Minus: return a - b;
    case Op::Times: return a * b;
    case Op::Divide: return a / b;
    // The result takes the sign of the divisor: -1 % 3 is -1 - (-1) * 3, which is 2.
    case Op::Modulo: return a - std::floor(a / b) * b;
    default: return std::pow(a, b);
  }
}

DSLValue applyBinary(Op op, const DSLValue& a, const DSLValue& b) {
  switch (op) {
    // "or" and "and" give back one of their operands, not a truth value. Both operands are
    // finished values by now.
    case Op::Or: return a.truthy() ? a : b;
    case Op::And: return a.truthy() ? b : a;
    case Op::Equal: return a == b;
    case Op::NotEqual: return a != b;
    case Op::Less: return order(a, b) < 0;
    case Op::LessEqual: return order(a, b) <= 0;
    case Op::Greater: return order(a, b) > 0;
    case Op::GreaterEqual: return order(a, b) >= 0;
    case Op::Join: return toText(a) + toText(b);
    default: return applyArithmetic(op, toNumber(a), toNumber(b));
  }
}

}  // namespace

DSLValue ASTParser::parse(const AST& tree) const {
  const auto& parts = tree.children;
  switch (tree.tag) {
    case Tag::Exp: {
      DSLValue value = parse(parts[0]);
      // Operators sit at the odd places. For 10 - 3 - 2 the loop makes 7 and then 5.
      for (size_t i = 1; i < parts.size(); i += 2) {
        value = applyBinary(parts[i].op, value, parse(parts[i + 1]));
      }
      return value;
    }
    case Tag::Chain: {
      // Each suffix applies to the result of the one before, so a.b(1) first finds the member b
      // and then calls it.
      DSLValue value = parse(parts[0]);
      for (const AST& suffix : std::span(parts).subspan(1)) value = applySuffix(value, suffix);
      return value;
    }
    case Tag::Unop: return applyUnary(parts[0].op, parse(parts[1]));
    case Tag::Var: return handlers_.varHandler(*tree.value.as<std::string>());
    case Tag::Function: return handlers_.funcHandler(*tree.value.as<std::string>());
    case Tag::Dots: throw DSLError("\"...\" has no value");
    default: return tree.value;
  }
}

DSLValue ASTParser::applySuffix(const DSLValue& head, const AST& suffix) const {
  if (suffix.tag == Tag::Index) return member(head, parse(suffix.children[0]));

  std::vector<DSLValue> arguments;
  arguments.reserve(suffix.children.size());
  // Arguments are evaluated from left to right, before the callee is looked up or checked.
  for (const AST& argument : suffix.children) arguments.push_back(parse(argument));

  DSLValue callee = head;
  if (suffix.tag == Tag::SelfCall) {
    // The first child of a self call is the member's name. Once it has found the callee, its place
    // goes to the head, so a:b(1) calls b with a and 1.
    callee = member(head, arguments[0]);
    arguments[0] = head;
  }
  return (*expect<const DSLCallable*>(callee, "only a callable can be called"))(arguments);
}

}  // namespace zumel::battle

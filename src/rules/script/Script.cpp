/*
 * Parses script text into a tree of expressions, without running anything. The text is cut at ";"
 * first, then each piece is parsed by recursion: name, argument list, and each argument that looks
 * like a call.
 */
#include "rules/script/Script.h"

#include <algorithm>

#include "base/StringUtil.h"

namespace zumel {
namespace {

constexpr auto npos = std::string_view::npos;

// What is nested deeper than this counts as a literal.
constexpr int maxDepth = 32;

// Trims both sides of the first colon, so "Player : get" is looked up as "Player:get".
std::string functionName(std::string_view head) {
  const size_t colon = head.find(':');
  if (colon == npos) return std::string(trim(head));
  return std::string(trim(head.substr(0, colon))) + ':' + std::string(trim(head.substr(colon + 1)));
}

// Cuts at every comma, then joins again what belongs to a nested list.
std::vector<std::string> splitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::ptrdiff_t unclosed = 0;
  // "A:b(x,y),10" is cut into "A:b(x", "y)" and "10". The first leaves one parenthesis open, so
  // the second is joined to it and the third starts anew.
  for (const std::string& piece : split(trim(text), ",")) {
    if (unclosed > 0) {
      arguments.back() += ',' + piece;
    } else {
      arguments.push_back(piece);
      // A surplus ")" must not carry over: at -1, the next "(" would seem closed already and its
      // list would be cut apart.
      unclosed = 0;
    }
    unclosed += std::ranges::count(piece, '(') - std::ranges::count(piece, ')');
  }
  return arguments;
}

Expression parse(std::string_view text, int depth = 0) {
  const size_t open = text.find('(');
  // The depth limit also bounds the recursion of whoever walks the tree later.
  if (open == npos || depth == maxDepth) return {Expression::Kind::Literal, std::string(text), {}};

  std::string_view list = text.substr(open + 1);
  // Cuts at the last ")", so nested ones stay in the list and text after it is ignored.
  list = list.substr(0, list.rfind(')'));
  Expression call{list.empty() ? Expression::Kind::BareCall : Expression::Kind::Call,
                  functionName(text.substr(0, open)),
                  {}};
  if (trim(list).empty()) return call;
  for (const std::string& argument : splitArguments(list)) {
    // Only an argument with a colon can become a call; "f(1)" stays literal text.
    call.arguments.push_back(argument.find(':') != npos
                                 ? parse(argument, depth + 1)
                                 : Expression{Expression::Kind::Literal, argument, {}});
  }
  return call;
}

// Lists a call before those in its arguments. The pointers lead into the expressions, so the
// Script must outlive them.
void collectCalls(const std::vector<Expression>& expressions,
                  std::vector<const Expression*>& calls) {
  for (const Expression& expression : expressions) {
    if (expression.kind != Expression::Kind::Literal) calls.push_back(&expression);
    collectCalls(expression.arguments, calls);
  }
}

}  // namespace

Script::Script(std::string_view text) : isSequence(text.find(';') != npos) {
  if (isSequence) {
    for (const std::string& piece : split(text, ";")) pieces.push_back(parse(piece));
  } else {
    pieces.push_back(parse(text));
  }
}

std::vector<const Expression*> Script::calls() const {
  std::vector<const Expression*> calls;
  collectCalls(pieces, calls);
  return calls;
}

}  // namespace zumel

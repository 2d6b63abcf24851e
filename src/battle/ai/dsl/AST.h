// The tree of one parsed expression.
#pragma once

#include "battle/ai/dsl/DSLValue.h"

namespace zumel::battle {

struct AST {
  enum class Tag {
    Exp,       // operand, operator, operand...: all of one precedence, applied from the left
    Unop,      // operator, operand
    Operator,  // `op` says which
    Nil,
    True,
    False,
    Number,
    String,
    Dots,        // "..." parses, but has no value
    Var,         // a name, for the variable handler
    Function,    // a name that is called, for the function handler
    Chain,       // a head, then any of the three suffixes below
    StaticCall,  // the arguments
    SelfCall,    // the member's name, then the arguments
    Index,       // the key
  };

  // clang-format off
  enum class Op {
    Or, And, LessEqual, GreaterEqual, NotEqual, Equal, Less, Greater,
    Plus, Minus, Times, Divide, Modulo, Power, Join, Length, Not,
  };
  // clang-format on

  Tag tag = Tag::Nil;
  Op op = Op::Or;
  DSLValue value;  // Of a literal; for a name, its text.
  std::vector<AST> children;
};

}  // namespace zumel::battle

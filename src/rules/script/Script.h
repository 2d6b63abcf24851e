// The small scripts that template columns hold, parsed:
//
//   Common:compare(Player:get(level), >=, 10); Quest:isComplete(3)
//
// ";" separates the pieces of a sequence wherever it stands. What holds no "(" is a literal text.
// There is no quoting, and no text is malformed: a missing ")" lets the arguments run to the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zumel {

struct Expression {
  enum class Kind {
    Literal,
    Call,
    BareCall,  // Nothing at all between its parentheses: it gets the run's extra arguments.
  };

  Kind kind = Kind::Literal;
  std::string text;  // The literal, or the function's name as "Key:name".
  std::vector<Expression> arguments;
};

struct Script {
  explicit Script(std::string_view text);

  // Every call, the nested ones included.
  std::vector<const Expression*> calls() const;

  bool isSequence;
  std::vector<Expression> pieces;  // Exactly one, unless it is a sequence.
};

}  // namespace zumel

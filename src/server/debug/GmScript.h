// A game master's script: expressions of the expression language, separated by ";" and run in
// order. The last one's value is the script's result, unless `give(first, second)` gives two
// earlier. The script reaches the server only through the names and functions that it is given,
// and it runs under a bound on steps and on time.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>

#include "base/Value.h"

namespace zumel::battle {
struct AST;
}

namespace zumel::server {

class GmScript {
 public:
  // The text does not parse, or is too long to be run.
  struct CompileError : std::runtime_error {
    using runtime_error::runtime_error;
  };

  using Function = std::function<Value(const Value::List& arguments)>;
  // A value that is also called on, as in player:set(5, "gold").
  struct Object {
    Value value;
    std::map<std::string, Function, std::less<>> methods;
  };
  struct Env {
    std::map<std::string, Object, std::less<>> names;
    std::map<std::string, Function, std::less<>> functions;
  };
  struct Limits {
    int steps = 10000;
    std::chrono::milliseconds time{200};
  };

  static constexpr size_t maxLength = 16 * 1024;

  explicit GmScript(std::string_view text);
  ~GmScript();

  // None, one or two results. Throws battle::DSLError, and whatever a function throws.
  Value::List run(const Env& env, Limits limits) const;

  // While the script runs, where it is, innermost first: the functions that it is calling, then
  // its statement with the statement's number. Empty when it does not run.
  std::vector<std::string> traceback() const;
  // The number of the statement that runs, from 1; 0 when none does.
  size_t statement() const { return statement_; }

 private:
  std::vector<battle::AST> pieces_;
  std::vector<std::string> texts_;
  mutable size_t statement_ = 0;
  mutable std::vector<std::string> calls_;
};

}  // namespace zumel::server

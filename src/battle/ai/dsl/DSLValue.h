// A value of the expression language: nothing, a truth value, a number, a text, a callable or a
// map. Callables and maps come from the caller's handlers, which also keep them alive.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zumel::battle {

struct DSLValue;
using DSLArguments = std::span<const DSLValue>;
using DSLCallable = std::function<DSLValue(DSLArguments)>;
using DSLMap = std::vector<std::pair<DSLValue, DSLValue>>;

struct DSLValue
    : std::variant<std::monostate, bool, double, std::string, const DSLCallable*, const DSLMap*> {
  using variant::variant;

  template <class T>
  const T* as() const {
    return std::get_if<T>(this);
  }

  bool isNone() const { return index() == 0; }
  // Only nothing and false are untrue: 0 and "" count as true.
  bool truthy() const { return as<bool>() ? *as<bool>() : !isNone(); }
};

// Why an evaluation stopped.
struct DSLError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zumel::battle

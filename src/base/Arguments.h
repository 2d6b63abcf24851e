// Calls a function with the arguments of a message, checked against its parameter types:
//
//   std::string (or Id)   a text, or a number in its text form
//   double                a finite number, or a text that spells one
//   int                   the same, if it is whole and in range
//   bool                  anything: its truth
//   Value::List, ::Map    a list, a map (an empty one of either kind serves as both)
//   std::optional<T>      T, or nothing
//   Value                 anything, nothing included
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <tuple>

#include "base/Value.h"

namespace zumel {

using Arguments = std::span<const Value>;

bool readArgument(const Value& value, std::string& out);
bool readArgument(const Value& value, double& out);
bool readArgument(const Value& value, int& out);
bool readArgument(const Value& value, bool& out);
bool readArgument(const Value& value, Value::List& out);
bool readArgument(const Value& value, Value::Map& out);
bool readArgument(const Value& value, Value& out);

template <class T>
bool readArgument(const Value& value, std::optional<T>& out) {
  return value.isNull() || readArgument(value, out.emplace());
}

// The arguments as these types, or nothing if one does not fit. Surplus arguments are not read.
template <class... Types>
std::optional<std::tuple<std::decay_t<Types>...>> readArguments(Arguments arguments) {
  std::tuple<std::decay_t<Types>...> values;
  size_t next = 0;
  [[maybe_unused]] const auto read = [&](auto& out) {
    return next < arguments.size() ? readArgument(arguments[next++], out) : readArgument({}, out);
  };
  if (!std::apply([&](auto&... out) { return (read(out) && ...); }, values)) return std::nullopt;
  return values;
}

// Wraps a function into one that answers false, without calling it, when the arguments do not fit.
template <class... Types>
std::function<bool(Arguments)> checked(std::function<void(Types...)> function) {
  return [function = std::move(function)](Arguments arguments) {
    const auto values = readArguments<Types...>(arguments);
    if (values) std::apply(function, *values);
    return values.has_value();
  };
}

}  // namespace zumel

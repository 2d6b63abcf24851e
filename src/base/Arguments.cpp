/*
 * Converts one message value to a parameter's type. Each overload fills the output first and then
 * tells whether the value fitted, so the output is overwritten even when the answer is false.
 */
#include "base/Arguments.h"

namespace zumel {
namespace {

bool isEmptyContainer(const Value& value) {
  return (value.isList() || value.isMap()) && value.size() == 0;
}

}  // namespace

bool readArgument(const Value& value, std::string& out) {
  out = value.text();
  return value.isText() || value.toNumber();
}

bool readArgument(const Value& value, double& out) {
  out = value.number();
  return value.toNumber().has_value();
}

bool readArgument(const Value& value, int& out) {
  out = value.integer();
  // 2.5 equals no int and is refused; a value without a number is an empty optional, which equals
  // none either.
  return value.toNumber() == out;
}

bool readArgument(const Value& value, bool& out) {
  out = value.truthy();
  return true;
}

bool readArgument(const Value& value, Value::List& out) {
  out = value.list();
  return value.isList() || isEmptyContainer(value);
}

bool readArgument(const Value& value, Value::Map& out) {
  out = value.map();
  return value.isMap() || isEmptyContainer(value);
}

bool readArgument(const Value& value, Value& out) {
  out = value;
  return true;
}

}  // namespace zumel

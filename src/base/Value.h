// The type of the wire, the player record and script results: nothing, a truth value, a number, a
// text, a list or a map. Copies are cheap and independent, and reading never fails: what is not
// there reads as nothing, 0, "" or empty.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Id.h"

namespace zumel {

class Value {
 public:
  using List = std::vector<Value>;
  using Map = IdMap<Value>;

  Value() = default;
  template <class T>
  requires std::is_arithmetic_v<T> Value(T scalar)
      : data_(static_cast<std::conditional_t<std::is_same_v<T, bool>, bool, double>>(scalar)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text);
  Value(const char* text);
  Value(List list);
  Value(Map map);

  // Out of line, because inlined variants would dominate the time to compile every user.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  static Value array(std::initializer_list<Value> elements = {});
  static Value object(std::initializer_list<Map::value_type> members = {});

  bool isNull() const { return data_.index() == 0; }
  bool isBool() const { return data_.index() == 1; }
  bool isNumber() const { return data_.index() == 2; }
  bool isText() const { return data_.index() == 3; }
  bool isList() const { return data_.index() == 4; }
  bool isMap() const { return data_.index() == 5; }

  // Only nothing and false are untrue: 0 and "" count as true.
  bool truthy() const;

  // A finite number, or a text that spells one.
  std::optional<double> toNumber() const;
  double number(double fallback = 0) const;
  int integer(int fallback = 0) const;

  // A text, or the text form of a number or truth value; otherwise "".
  std::string text() const;

  const List& list() const;
  const Map& map() const;
  size_t size() const;

  // A map's member.
  const Value& operator[](const Key& key) const;
  bool has(const Key& key) const { return !(*this)[key].isNull(); }
  // A list's element, counted from 0.
  const Value& at(size_t index) const;

  // Makes this a map if it is none. Setting a member to nothing removes it.
  Value& set(const Key& key, Value member);
  // Makes this a list if it is none.
  Value& push(Value element);

  // One line in the style of JSON, for logs and failed tests.
  std::string describe() const;

  friend bool operator==(const Value& a, const Value& b);

 private:
  template <class Container>
  Container& unshared();

  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<List>,
               std::shared_ptr<Map>>
      data_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace zumel

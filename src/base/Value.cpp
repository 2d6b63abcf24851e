/*
 * Keeps a value in one variant whose lists and maps sit behind shared pointers, so that a copy
 * shares its container until one side writes. Writers reach the container through unshared(),
 * which first clones one that is shared; readers use list() and map(), which hand out a static
 * empty container for a value of another type. Lookups that find nothing return one static null
 * value, so reads can be chained without checks.
 */
#include "base/Value.h"

#include <cmath>
#include <ostream>

#include "base/NumberText.h"

namespace zumel {
namespace {

const Value& nothing() {
  static const Value value;
  return value;
}

}  // namespace

Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(List list) : data_(std::make_shared<List>(std::move(list))) {}
Value::Value(Map map) : data_(std::make_shared<Map>(std::move(map))) {}

Value::Value(const Value&) = default;
// A moved-from variant keeps its alternative, so without the reset a moved list would still pass
// isList() and list() would dereference a null pointer.
Value::Value(Value&& other) noexcept : data_(std::move(other.data_)) { other.data_ = {}; }
Value::~Value() = default;

// Both assignments go through a temporary, so that `v = v["member"]` is safe.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
  Value taken(std::move(other));
  data_ = std::move(taken.data_);
  return *this;
}

Value Value::array(std::initializer_list<Value> elements) { return List(elements); }
Value Value::object(std::initializer_list<Map::value_type> members) { return Map(members); }

bool Value::truthy() const { return isBool() ? std::get<bool>(data_) : !isNull(); }

// Infinity and NaN fail the first test and are no text either, so they end as nothing and number()
// gives its fallback.
std::optional<double> Value::toNumber() const {
  if (const auto* number = std::get_if<double>(&data_); number && std::isfinite(*number)) {
    return *number;
  }
  if (const auto* text = std::get_if<std::string>(&data_)) return parseNumber(*text);
  return std::nullopt;
}

double Value::number(double fallback) const { return toNumber().value_or(fallback); }
int Value::integer(int fallback) const { return toInt(number(fallback)); }

std::string Value::text() const {
  if (isText()) return std::get<std::string>(data_);
  if (isNumber()) return numberText(std::get<double>(data_));
  if (isBool()) return truthy() ? "true" : "false";
  return {};
}

const Value::List& Value::list() const {
  static const List empty;
  return isList() ? *std::get<std::shared_ptr<List>>(data_) : empty;
}

const Value::Map& Value::map() const {
  static const Map empty;
  return isMap() ? *std::get<std::shared_ptr<Map>>(data_) : empty;
}

// A text has size 0, whatever its length, because map() is empty for it.
size_t Value::size() const { return isList() ? list().size() : map().size(); }

const Value& Value::operator[](const Key& key) const {
  const auto found = map().find(key.id());
  return found == map().end() ? nothing() : found->second;
}

const Value& Value::at(size_t index) const {
  return index < list().size() ? list()[index] : nothing();
}

template <class Container>
Container& Value::unshared() {
  using Shared = std::shared_ptr<Container>;
  if (!std::holds_alternative<Shared>(data_)) data_ = std::make_shared<Container>();
  auto& container = std::get<Shared>(data_);
  // The clone is shallow: nested containers stay shared until they are written themselves. As
  // push() takes its element by value, v.push(v) on [1] finds the container shared, clones it and
  // gives [1, [1]] instead of a cycle.
  if (container.use_count() > 1) container = std::make_shared<Container>(*container);
  return *container;
}

Value& Value::set(const Key& key, Value member) {
  // Removal goes through unshared() too, so setting nothing on a number leaves an empty map.
  if (member.isNull()) {
    unshared<Map>().erase(key.id());
  } else {
    unshared<Map>().insert_or_assign(key.id(), std::move(member));
  }
  return *this;
}

Value& Value::push(Value element) {
  unshared<List>().push_back(std::move(element));
  return *this;
}

std::string Value::describe() const {
  if (isNull()) return "null";
  if (isText()) return '"' + text() + '"';
  if (!isList() && !isMap()) return text();

  std::string inner;
  const auto append = [&](const std::string& item) { inner += inner.empty() ? item : ", " + item; };
  for (const Value& element : list()) append(element.describe());
  for (const auto& [key, member] : map()) append(key + ": " + member.describe());
  return isList() ? '[' + inner + ']' : '{' + inner + '}';
}

bool operator==(const Value& a, const Value& b) {
  // Containers compare by address here, so copies that still share one are equal without a walk;
  // the lines below compare separate ones by content.
  if (a.data_ == b.data_) return true;
  if (a.isList() && b.isList()) return a.list() == b.list();
  return a.isMap() && b.isMap() && a.map() == b.map();
}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << value.describe(); }

}  // namespace zumel

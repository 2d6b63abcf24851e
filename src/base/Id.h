// Ids and slot keys. They are text, and the number 6 names the same thing as "6".
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

namespace zumel {

class Value;

using Id = std::string;

// Whole numbers by value ("2" before "10"), then all other keys byte by byte.
struct NaturalLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

template <class T>
using IdMap = std::map<Id, T, NaturalLess>;

// The type of a parameter that takes an id in any of its forms.
class Key {
 public:
  Key(Id id) : id_(std::move(id)) {}
  Key(std::string_view id) : id_(id) {}
  Key(const char* id) : id_(id) {}
  Key(std::integral auto id) : id_(std::to_string(id)) {}
  Key(const Value& id);

  const Id& id() const { return id_; }

 private:
  Id id_;
};

}  // namespace zumel

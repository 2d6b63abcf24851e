// The small tables in which design data finds code by name.
#pragma once

#include <optional>
#include <string_view>

namespace zumel::battle {

template <class T>
struct Named {
  std::string_view name;
  T value;
};

template <class T, size_t size>
const T* findNamed(const Named<T> (&table)[size], std::string_view name) {
  for (const Named<T>& entry : table) {
    if (entry.name == name) return &entry.value;
  }
  return nullptr;
}

template <class T, size_t size>
std::optional<T> lookUp(const Named<T> (&table)[size], std::string_view name) {
  const T* value = findNamed(table, name);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace zumel::battle

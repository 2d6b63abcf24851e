// Ownership of what C libraries hand out.
#pragma once

#include <memory>

namespace zumel::content {

template <class T, class Release>
auto owned(T* object, Release release) {
  return std::unique_ptr<T, Release>(object, release);
}

}  // namespace zumel::content

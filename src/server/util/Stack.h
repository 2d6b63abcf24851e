// A stack that pushes and pops several values at a time.
// Kept for the host's scripts: nothing in this server uses it.
#pragma once

#include <vector>

namespace zumel::server {

template <class T>
class Stack {
 public:
  void push(auto&&... values) {
    (values_.emplace_back(std::forward<decltype(values)>(values)), ...);
  }

  // The top first. A stack that holds fewer gives none, and stays as it is.
  std::vector<T> pop(size_t count = 1) {
    if (count > values_.size()) return {};
    std::vector<T> popped(values_.rbegin(), values_.rbegin() + count);
    values_.erase(values_.end() - count, values_.end());
    return popped;
  }

  size_t size() const { return values_.size(); }

 private:
  std::vector<T> values_;
};

}  // namespace zumel::server

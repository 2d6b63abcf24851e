// Keys in the order of their values, by default the smallest first.
// Kept for the host's scripts: nothing in this server uses it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace zumel::server {

template <class K, class V, class Before = std::less<V>>
class PriorityQueue {
 public:
  struct Entry {
    K key;
    V val;
  };

  PriorityQueue() = default;
  // From any map of key to value.
  explicit PriorityQueue(const auto& map) {
    for (const auto& [key, value] : map) heap_.push_back({key, value});
    for (size_t i = size(); i-- > 0;) sink(i);
  }

  size_t size() const { return heap_.size(); }
  const Entry* peek() const { return heap_.empty() ? nullptr : &heap_.front(); }

  void insert(K key, V value) {
    heap_.push_back({std::move(key), std::move(value)});
    for (size_t i = size() - 1; i > 0 && before(i, (i - 1) / 2); i = (i - 1) / 2) {
      std::swap(heap_[i], heap_[(i - 1) / 2]);
    }
  }

  std::optional<Entry> remove() {
    if (heap_.empty()) return std::nullopt;
    std::swap(heap_.front(), heap_.back());
    Entry first = std::move(heap_.back());
    heap_.pop_back();
    sink(0);
    return first;
  }

 private:
  bool before(size_t a, size_t b) const { return Before{}(heap_[a].val, heap_[b].val); }

  // Not the standard library's heap, which leaves the order among equal values open.
  void sink(size_t i) {
    for (size_t child = 2 * i + 1; child < size(); i = child, child = 2 * i + 1) {
      if (child + 1 < size() && before(child + 1, child)) ++child;
      if (!before(child, i)) return;
      std::swap(heap_[i], heap_[child]);
    }
  }

  std::vector<Entry> heap_;
};

}  // namespace zumel::server

// A cache of bounded size, which makes room by evicting what was visited longest ago.
// Kept for the host's scripts: nothing in this server uses it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <list>
#include <optional>

#include "base/Id.h"

namespace zumel::server {

template <class V>
class LRUCache {
 public:
  struct Entry {
    Id key;
    V value;
    size_t valueSize = 1;
  };
  struct Counts {
    size_t hitTime = 0, missTime = 0, removeTime = 0;
  };

  explicit LRUCache(size_t maxSize = 10000, std::function<size_t(const V&)> valueSizeFunc = {})
      : maxSize_(maxSize), valueSizeFunc_(std::move(valueSizeFunc)) {}
  LRUCache(const LRUCache&) = delete;

  // Refuses a value that is larger than the cache. Replacing a value evicts nothing, even if the
  // cache is then over its size.
  bool set(const Key& key, V value, std::optional<size_t> givenSize = {}) {
    const size_t size = givenSize ? *givenSize : valueSizeFunc_ ? valueSizeFunc_(value) : 1;
    if (size > maxSize_) return false;
    if (const auto held = index_.find(key.id()); held != index_.end()) {
      erase(held->second);
    } else {
      while (curSize_ + size > maxSize_) removeLease();
    }
    index_[key.id()] = byVisit_.insert(byVisit_.end(), {key.id(), std::move(value), size});
    curSize_ += size;
    return true;
  }

  const V* get(const Key& key) {
    const auto held = index_.find(key.id());
    ++(held == index_.end() ? counts_.missTime : counts_.hitTime);
    if (held == index_.end()) return nullptr;
    byVisit_.splice(byVisit_.end(), byVisit_, held->second);
    return &held->second->value;
  }

  // Neither counts nor visits.
  const Entry* rawGet(const Key& key) const {
    const auto held = index_.find(key.id());
    return held == index_.end() ? nullptr : &*held->second;
  }

  void removeLease() {
    if (byVisit_.empty()) return;
    erase(byVisit_.begin());
    ++counts_.removeTime;
  }

  size_t curSize() const { return curSize_; }
  const Counts& counts() const { return counts_; }

  std::string text() const {
    std::string lines;
    for (const auto& [key, entry] : index_) lines += fmt::format("k:{} v:{}\n", key, entry->value);
    return lines;
  }

 private:
  using Position = typename std::list<Entry>::iterator;

  void erase(Position entry) {
    curSize_ -= entry->valueSize;
    index_.erase(entry->key);
    byVisit_.erase(entry);
  }

  size_t maxSize_;
  std::function<size_t(const V&)> valueSizeFunc_;
  size_t curSize_ = 0;
  Counts counts_;
  std::list<Entry> byVisit_;
  IdMap<Position> index_;
};

}  // namespace zumel::server

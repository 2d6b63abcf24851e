// Listeners and timers that end with their owner, and the list that dispatches to them.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zumel {

// Keeps a listener or timer going. Destroying, cancelling or overwriting the handle ends it, and
// it does not matter whether the handle or the thing that it came from goes first.
class [[nodiscard]] Subscription {
 public:
  struct Entry {
    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void cancel();
  bool active() const;

 private:
  std::weak_ptr<Entry> entry_;
};

// Entries in the order of their adding. While it is being walked, a visitor may add, cancel, walk
// again or destroy the list: cancelled entries are skipped, new ones wait for the next walk.
template <class T>
class Subscribers {
 public:
  struct Entry : Subscription::Entry {
    explicit Entry(T held) : item(std::move(held)) {}
    T item;
  };

  Subscription add(T item) {
    dropCancelled();
    return Subscription(entries_.emplace_back(std::make_shared<Entry>(std::move(item))));
  }

  void forEach(const auto& visit) {
    dropCancelled();
    for (const auto snapshot = entries_; const auto& entry : snapshot) {
      if (entry->active) visit(*entry);
    }
  }

  size_t size() const {
    size_t count = 0;
    for (const auto& entry : entries_) count += entry->active;
    return count;
  }

 private:
  void dropCancelled() {
    std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

template <class... Args>
class Signal {
 public:
  Subscription connect(std::function<void(Args...)> listener) {
    return listeners_.add(std::move(listener));
  }

  void operator()(Args... args) {
    listeners_.forEach([&](auto& listener) { listener.item(args...); });
  }

  size_t size() const { return listeners_.size(); }

 private:
  Subscribers<std::function<void(Args...)>> listeners_;
};

}  // namespace zumel

// Repeating timers on one shared one-second tick. A timer of n seconds first fires on the n-th tick
// after it was set, which is between n - 1 and n seconds later.
#pragma once

#include "base/Subscription.h"

namespace zumel {

class Scheduler;

class Timer {
 public:
  explicit Timer(Scheduler& scheduler);

  Subscription setInterval(int seconds, std::function<void()> callback);
  size_t size() const { return tick_.size(); }

 private:
  Signal<> tick_;
  Subscription ticking_;
};

}  // namespace zumel

// The server's timers. They go by the clock that they are given, so a test can make hours pass.
#pragma once

#include <cstdint>

#include "base/Clock.h"
#include "base/Subscription.h"

namespace zumel::server {

using Milliseconds = int64_t;

Milliseconds getMilliSeconds(const Clock& clock);

class Timer {
 public:
  explicit Timer(const Clock& clock) : clock_(clock) {}

  // Periods that were missed are not made up for.
  Subscription setInterval(Milliseconds first, Milliseconds period, std::function<void()> callback);
  Subscription setTimeout(Milliseconds delay, std::function<void()> callback) {
    return setInterval(delay, 0, std::move(callback));
  }

  void runDue();

 private:
  struct Entry {
    Milliseconds due = 0;
    Milliseconds period = 0;  // 0 for once.
    std::function<void()> callback;
  };

  const Clock& clock_;
  Subscribers<Entry> entries_;
};

}  // namespace zumel::server

// When to try again at something that has failed, such as a lost connection to the database: at
// once the first time, then after a wait that doubles with each failure up to a bound, so that an
// outage costs the server's thread little and a return is noticed soon.
#pragma once

#include <algorithm>
#include <chrono>

namespace zumel::server {

class RetryWait {
 public:
  using Clock = std::chrono::steady_clock;
  using Duration = Clock::duration;

  RetryWait(Duration first, Duration most) : first_(first), most_(most), wait_(first) {}

  bool due(Clock::time_point now) const { return now >= next_; }
  void failed(Clock::time_point now) {
    next_ = now + wait_;
    wait_ = std::min(wait_ * 2, most_);
  }
  void succeeded() {
    wait_ = first_;
    next_ = {};
  }

 private:
  const Duration first_, most_;
  Duration wait_;
  Clock::time_point next_{};
};

}  // namespace zumel::server

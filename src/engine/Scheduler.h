// Calls functions as the engine's time passes. Time comes in whole steps of 1/60 s; an entry fires
// on the first step at which its interval has passed, and its count then starts again from 0.
#pragma once

#include "base/Subscription.h"

namespace zumel {

class Scheduler {
 public:
  static constexpr double step = 1.0 / 60;
  // Steps do not add up exactly: sixty of them must count as a second all the same.
  static constexpr double tolerance = 1e-9;

  // An interval of 0 fires on every step.
  Subscription every(double seconds, std::function<void()> function);
  Subscription after(double seconds, std::function<void()> function);

  void advance();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    double interval = 0;
    bool repeats = false;
    std::function<void()> function;
    double elapsed = 0;
  };

  Subscribers<Entry> entries_;
};

}  // namespace zumel

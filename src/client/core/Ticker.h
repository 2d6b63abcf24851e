// A timer that its owner can stop and set going again, with the same interval and function: the
// countdowns of quizzes, seats and free diamonds start over without being built anew.
#pragma once

#include <functional>

#include "base/Subscription.h"

namespace zumel {

class Scheduler;

class Ticker {
 public:
  enum class Repeat { Once, Always };

  Ticker(Scheduler& scheduler, double seconds, Repeat repeat, std::function<void()> function);
  Ticker(const Ticker&) = delete;

  // The interval counts from now, whether the ticker was running, stopped or had fired.
  void restart();
  void cancel() { running_.cancel(); }
  bool active() const { return running_.active(); }

 private:
  Scheduler& scheduler_;
  double seconds_;
  Repeat repeat_;
  std::function<void()> function_;
  Subscription running_;
};

}  // namespace zumel

// Calendar time. Whoever needs it is handed a Clock, so that tests can set the time.
#pragma once

#include <ctime>

namespace zumel {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the epoch, with their fraction.
  virtual double now() const = 0;
  std::time_t seconds() const { return static_cast<std::time_t>(now()); }
};

class SystemClock final : public Clock {
 public:
  double now() const override;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(double now = 1'700'000'000) : now_(now) {}

  double now() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace zumel

/*
 * Gives each interval a tick counter of its own: one of 3 seconds lets ticks 1 and 2 pass, fires
 * on tick 3 and counts from 0 again, while one of 1 second or less fires on every tick.
 */
#include "client/core/Timer.h"

#include "engine/Scheduler.h"

namespace zumel {

Timer::Timer(Scheduler& scheduler) : ticking_(scheduler.every(1, [this] { tick_(); })) {}

Subscription Timer::setInterval(int seconds, std::function<void()> callback) {
  return tick_.connect([seconds, callback = std::move(callback), ticks = 0]() mutable {
    if (++ticks < seconds) return;
    ticks = 0;
    callback();
  });
}

}  // namespace zumel

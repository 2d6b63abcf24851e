/*
 * Keeps callbacks with a due time in milliseconds and runs, on a call of runDue, those whose time
 * has come.
 */
#include "server/host/Timer.h"

#include <cmath>

#include "server/host/TryCall.h"

namespace zumel::server {

Milliseconds getMilliSeconds(const Clock& clock) { return std::llround(clock.now() * 1000); }

Subscription Timer::setInterval(Milliseconds first, Milliseconds period,
                                std::function<void()> callback) {
  return entries_.add({getMilliSeconds(clock_) + first, period, std::move(callback)});
}

void Timer::runDue() {
  entries_.forEach([now = getMilliSeconds(clock_)](auto& subscriber) {
    Entry& entry = subscriber.item;
    if (now < entry.due) return;
    // Counted from now, before the callback runs: due at 1000 with a period of 500 but run at
    // 1700, it is next due at 2200.
    entry.due = now + entry.period;
    subscriber.active = entry.period > 0;
    tryCall(entry.callback);
  });
}

}  // namespace zumel::server

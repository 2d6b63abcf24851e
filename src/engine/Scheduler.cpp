/*
 * Keeps timed entries as subscribers and moves all of them on by one fixed step per advance().
 */
#include "engine/Scheduler.h"

namespace zumel {

Subscription Scheduler::every(double seconds, std::function<void()> function) {
  return entries_.add({seconds, true, std::move(function)});
}

Subscription Scheduler::after(double seconds, std::function<void()> function) {
  return entries_.add({seconds, false, std::move(function)});
}

void Scheduler::advance() {
  entries_.forEach([](auto& subscriber) {
    Entry& entry = subscriber.item;
    entry.elapsed += step;
    if (entry.elapsed + tolerance < entry.interval) return;
    entry.elapsed = 0;
    // Set before the call, so that a one-time entry is already inactive while its function runs.
    subscriber.active = entry.repeats;
    entry.function();
  });
}

}  // namespace zumel

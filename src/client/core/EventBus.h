// Connects what changes state with what shows it. Most events are changes of the player record,
// raised under the field's name once the record holds the new value.
#pragma once

#include <string_view>

#include "base/Subscription.h"
#include "base/Value.h"

namespace zumel {

struct Event {
  Value value;  // The new value, or the argument of an event that is no change.
  Value old;
  Id slot;               // Which element of a container changed; "" when a whole field did.
  bool swapped = false;  // Half of a move between two slots: nothing was gained or lost.
};

// Takes either the event or nothing.
class Listener : public std::function<void(const Event&)> {
 public:
  Listener(std::invocable<const Event&> auto call) : function(std::move(call)) {}
  Listener(std::invocable<> auto call) : function([call](const Event&) { call(); }) {}
};

class EventBus {
 public:
  // Listeners are called in the order of their adding.
  Subscription add(std::string_view name, Listener listener);
  void dispatch(std::string_view name, const Event& event = {});

  size_t listenerCount() const;

 private:
  std::map<std::string, Signal<const Event&>, std::less<>> signals_;
};

}  // namespace zumel

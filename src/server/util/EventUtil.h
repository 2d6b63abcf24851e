// The server's events. A listener hears one kind, from one source or from all.
#pragma once

#include <map>

#include "base/Subscription.h"
#include "base/Value.h"

namespace zumel::server {

struct Event {
  enum class Type {
    ItemAdd,
    ItemDel,
    BattleEnd,
    BattleStart,
    BattleWin,
    BattleFail,
    PlayerLevelUp
  };

  const void* target = nullptr;  // Whatever raises it; compared, never followed.
  Type type{};
  Value::List args;
};

class EventUtil {
 public:
  // A plain function, so that registering it twice can be told: what it needs besides the event
  // comes as the extra values of its registration.
  using Listener = void (*)(const Event& event, const Value::List& extra);

  // A null target hears every target. A second registration of the same target and function for
  // a type is ignored, whatever its extra values, and gives back a subscription that ends nothing.
  // Ending the first removes the listener.
  Subscription addEventListener(const void* target, Event::Type type, Listener func,
                                Value::List extra = {}) {
    bool known = false;
    listeners_[type].forEach([&](const auto& entry) {
      known = known || (entry.item.target == target && entry.item.func == func);
    });
    if (known) return {};
    return listeners_[type].add({target, func, std::move(extra)});
  }

  // Removes the first listener of the type with that target and function.
  void removeEventListener(const void* target, Event::Type type, Listener func) {
    bool removed = false;
    listeners_[type].forEach([&](auto& entry) {
      if (removed || entry.item.target != target || entry.item.func != func) return;
      entry.active = false;
      removed = true;
    });
  }

  // In the order of registration; a listener may add or remove listeners meanwhile.
  void dispatchEvent(const Event& event) {
    listeners_[event.type].forEach([&](const auto& entry) {
      if (!entry.item.target || entry.item.target == event.target) {
        entry.item.func(event, entry.item.extra);
      }
    });
  }

 private:
  struct Registration {
    const void* target;
    Listener func;
    Value::List extra;
  };

  std::map<Event::Type, Subscribers<Registration>> listeners_;
};

// The same, with listeners of its own. Kept for the host's scripts: the server loads it, but
// nothing here dispatches to it or listens on it.
class PlayerRefDispatcher : public EventUtil {};

}  // namespace zumel::server

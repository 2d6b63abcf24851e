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
  // A null target hears every target. Ending the subscription removes the listener.
  Subscription addEventListener(const void* target, Event::Type type,
                                std::function<void(const Event&)> listener) {
    return listeners_[type].connect([target, listener = std::move(listener)](const Event& event) {
      if (!target || target == event.target) listener(event);
    });
  }

  void dispatchEvent(const Event& event) { listeners_[event.type](event); }

 private:
  std::map<Event::Type, Signal<const Event&>> listeners_;
};

// The same, with listeners of its own. Kept for the host's scripts: the server loads it, but
// nothing here dispatches to it or listens on it.
class PlayerRefDispatcher : public EventUtil {};

}  // namespace zumel::server

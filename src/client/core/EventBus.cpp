/*
 * Keeps one signal for each event name, made when its first listener is added, and calls it on
 * dispatch. Names match by their whole text.
 */
#include "client/core/EventBus.h"

namespace zumel {

Subscription EventBus::add(std::string_view name, Listener listener) {
  using Function = std::function<void(const Event&)>;
  // The cast moves the plain std::function out of the Listener that wraps it.
  return signals_[std::string(name)].connect(static_cast<Function&&>(listener));
}

void EventBus::dispatch(std::string_view name, const Event& event) {
  // An event that nobody listens to is no error, and looking it up makes no signal.
  if (const auto found = signals_.find(name); found != signals_.end()) found->second(event);
}

size_t EventBus::listenerCount() const {
  size_t count = 0;
  for (const auto& [name, signal] : signals_) count += signal.size();
  return count;
}

}  // namespace zumel

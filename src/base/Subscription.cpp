#include "base/Subscription.h"

namespace zumel {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    cancel();
    entry_ = std::move(other.entry_);
  }
  return *this;
}

Subscription::~Subscription() { cancel(); }

void Subscription::cancel() {
  if (const auto entry = std::exchange(entry_, {}).lock()) entry->active = false;
}

bool Subscription::active() const {
  const auto entry = entry_.lock();
  return entry && entry->active;
}

}  // namespace zumel

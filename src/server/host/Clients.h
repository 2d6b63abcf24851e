// The server's connections, as its modules see them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "base/Subscription.h"
#include "base/Value.h"
#include "net/Frame.h"

namespace zumel::server {

// Counted from 1, and never used twice.
using ConnectionId = uint64_t;

class Clients {
 public:
  virtual ~Clients() = default;

  // A name and its arguments. Does nothing for a connection that has closed.
  virtual void send(ConnectionId to, const Value::List& message) = 0;
  // The connection has logged in, and the limits for strangers no longer hold for it.
  virtual void trust(ConnectionId) {}
  // The peer's IP address as text; "" for one that is gone.
  virtual std::string address(ConnectionId) const { return {}; }
  // The same message to each: a broadcast is encoded once, however many hear it.
  virtual void send(std::span<const ConnectionId> to, const Value::List& message) {
    for (const ConnectionId id : to) send(id, message);
  }

  Signal<ConnectionId, std::string_view> received;
  Signal<ConnectionId> closed;
};

}  // namespace zumel::server

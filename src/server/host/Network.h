// The server's one thread: it accepts connections, reads and writes frames, and runs what is due.
#pragma once

#include <chrono>
#include <memory>

#include "net/Connection.h"
#include "server/host/Clients.h"
#include "server/host/ConnectionLimits.h"

namespace zumel {
struct Certificate;
}

namespace zumel::server {

class Network final : public Clients {
 public:
  // Each connection begins with a TLS handshake, in which the server shows this certificate. Throws
  // StartupError when it cannot listen there, or the certificate does not do.
  Network(const Endpoint& endpoint, const ConnectionLimits& limits, const Certificate& certificate);
  ~Network() override;

  // With the port that was picked, if 0 was asked for.
  Endpoint endpoint() const;

  // A client that lets too much pile up unread is dropped.
  void send(ConnectionId to, const Value::List& message) override;
  // Its address is remembered as well: handshakes from an address from which someone has logged in
  // begin before strangers', however many these are.
  void trust(ConnectionId id) override;
  std::string address(ConnectionId id) const override;
  size_t connectionCount() const;
  void send(std::span<const ConnectionId> to, const Value::List& message) override;

  // Work of a lane goes before all of the later lanes' that has not begun, and each lane has a
  // queue of its own: a crowd in a later lane cannot keep an earlier one waiting.
  enum class Lane { First, Second, Third };
  // Does slow work on another thread, then hands its result to `done` on this one. The work must
  // touch nothing that it shares. False, and nothing done, while too much is waiting in its lane.
  bool inBackground(std::function<Value()> work, std::function<void(const Value&)> done,
                    Lane lane = Lane::First);

  // Serves until SIGINT or SIGTERM. Calls `ready` first, and `tick` several times a second.
  void run(const std::function<void()>& ready, const std::function<void()>& tick);
  // For a caller with a loop of its own: serves what is there, and waits only for background work.
  void poll(std::chrono::milliseconds wait = {});

  // Writes at once all that waits, held back or not: for what was sent outside the handlers, such
  // as by timers, and for a loop that has nothing more to serve.
  void flush();

  void closeAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zumel::server

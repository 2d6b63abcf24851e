// The client's one connection to the servers.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "net/Frame.h"
#include "net/NetConfig.h"

namespace zumel {

struct Endpoint {
  std::string host = NetConfig::host;
  std::string port = NetConfig::port;

  // From "HOST:PORT". Throws std::invalid_argument.
  static Endpoint parse(std::string_view text);
  std::string text() const;
};

// No call ever waits, and the callbacks run only inside poll(). The frames travel inside TLS 1.3,
// and the server is known by the fingerprint of its certificate alone.
class Connection {
 public:
  std::function<void()> onConnected;
  std::function<void(std::string_view payload)> onMessage;
  // A connection that was up has broken. Neither close() nor a failed attempt calls this.
  std::function<void()> onDisconnected;
  // An attempt has failed, for this reason; the next follows by itself.
  std::function<void(const std::string& reason)> onUnreachable;
  // The server showed a certificate of this fingerprint, which is not the one expected. No further
  // attempt is made.
  std::function<void(const std::string& fingerprint)> onRefused;

  virtual ~Connection() = default;

  // Tries until it gets through. `expected` is the fingerprint of the server's certificate, or ""
  // to take whichever certificate the server shows.
  virtual void connect(const Endpoint& endpoint, const std::string& expected) = 0;
  // Dropped unless the connection is up.
  virtual void send(const Frame& frame) = 0;
  virtual void close() = 0;
  virtual void poll() = 0;
  // Of the server's certificate, while connected; "" where there is none.
  virtual std::string fingerprint() const { return {}; }
};

// An attempt that has not got through its handshake within `deadline` fails and is made again.
inline constexpr std::chrono::milliseconds connectDeadline{5000};
std::unique_ptr<Connection> makeTlsConnection(std::chrono::milliseconds deadline = connectDeadline);

}  // namespace zumel

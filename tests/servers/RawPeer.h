// A bare peer, for what a proper client never does: frames cut short, silence, floods, plain TCP
// where TLS is due, and connections from further loopback addresses.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "servers/TestServer.h"
#include "support/TlsSocket.h"

namespace zumel::test {

class RawPeer {
 public:
  // From `from`, one of the 127.0.0.0/8 addresses.
  explicit RawPeer(const Endpoint& to, const std::string& from = "127.0.0.1");
  RawPeer(RawPeer&& other) noexcept;
  RawPeer& operator=(RawPeer&& other) noexcept;
  ~RawPeer();

  // Makes the rest of the conversation TLS, serving the server meanwhile. Answers whether the
  // handshake got through.
  bool secure(TestServer& server);
  // With a server in another process.
  bool secure();
  // One step of that, which does not wait: for many peers' handshakes at once.
  TlsSocket::Handshake handshake();

  void send(std::string_view bytes);
  // As much of it as the server takes before it closes the connection, serving it meanwhile.
  size_t sendServing(TestServer& server, std::string_view bytes);
  // Serves the server meanwhile. Answers whether the server has closed the connection.
  bool closedWithin(TestServer& server, std::chrono::milliseconds limit);
  // Reads what has come, without serving the server or waiting. Answers whether the server has
  // closed the connection.
  bool receive();
  // What closedWithin() and receive() have read meanwhile.
  const std::string& received() const { return received_; }
  int fd() const { return fd_; }

 private:
  bool secure(const std::function<void()>& meanwhile);
  // As much as the socket takes now; nothing once the connection has failed.
  std::optional<size_t> sendNow(std::string_view bytes);

  int fd_ = -1;
  bool closed_ = false;
  std::optional<TlsSocket> tls_;
  std::string received_;
};

}  // namespace zumel::test

// A bare TCP peer, for what a proper client never does: frames cut short, silence, floods, and
// connections from further loopback addresses.
#pragma once

#include <string>

#include "servers/TestServer.h"

namespace zumel::test {

class RawPeer {
 public:
  // From `from`, one of the 127.0.0.0/8 addresses.
  explicit RawPeer(const Endpoint& to, const std::string& from = "127.0.0.1");
  RawPeer(RawPeer&& other) noexcept;
  ~RawPeer();

  void send(std::string_view bytes);
  // As much of it as the server takes before it closes the connection, serving it meanwhile.
  size_t sendServing(TestServer& server, std::string_view bytes);
  // Serves the server meanwhile. Answers whether the server has closed the connection.
  bool closedWithin(TestServer& server, std::chrono::milliseconds limit);
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  bool closed_ = false;
};

}  // namespace zumel::test

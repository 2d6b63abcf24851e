#include "servers/RawPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace zumel::test {
namespace {

sockaddr_in ipv4(const std::string& host, int port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
    throw std::invalid_argument("not an IPv4 address: " + host);
  }
  return address;
}

}  // namespace

RawPeer::RawPeer(const Endpoint& to, const std::string& from)
    : fd_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  const sockaddr_in local = ipv4(from, 0), remote = ipv4(to.host, std::stoi(to.port));
  if (fd_ < 0 || bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    throw std::runtime_error("cannot open a socket from " + from);
  }
  // Loopback accepts into the backlog at once, before the server has looked.
  if (connect(fd_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0 &&
      errno != EINPROGRESS) {
    throw std::runtime_error("cannot connect from " + from);
  }
}

RawPeer::RawPeer(RawPeer&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), closed_(other.closed_) {}

RawPeer::~RawPeer() {
  if (fd_ >= 0) close(fd_);
}

void RawPeer::send(std::string_view bytes) {
  pollfd writable{fd_, POLLOUT, 0};
  poll(&writable, 1, 1000);
  ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

size_t RawPeer::sendServing(TestServer& server, std::string_view bytes) {
  size_t sent = 0;
  for (int idle = 0; sent < bytes.size() && idle < 1000;) {
    const ssize_t size =
        ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN) break;
    if (size > 0) {
      sent += static_cast<size_t>(size);
      idle = 0;
    } else {
      ++idle;
    }
    server.poll();
  }
  return sent;
}

bool RawPeer::closedWithin(TestServer& server, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!closed_ && std::chrono::steady_clock::now() < deadline) {
    server.poll();
    char buffer[4096];
    const ssize_t size = recv(fd_, buffer, sizeof buffer, 0);
    closed_ =
        size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return closed_;
}

}  // namespace zumel::test

/*
 * A bare TCP client for tests, which can connect from a chosen local address and may speak TLS.
 * The socket never blocks, so one thread can serve both ends: the methods that take a server poll
 * it between their own steps. Once a handshake has been started, sending and receiving go through
 * TLS; before that they use the socket directly. Whatever arrives is gathered in `received_`, and
 * `closed_` stays set once the end has been seen.
 */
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
  // Takes addresses in digits only; a host name is not looked up.
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
    throw std::invalid_argument("not an IPv4 address: " + host);
  }
  return address;
}

}  // namespace

RawPeer::RawPeer(const Endpoint& to, const std::string& from)
    : fd_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  // Port 0 lets the system choose a free local port.
  const sockaddr_in local = ipv4(from, 0), remote = ipv4(to.host, std::stoi(to.port));
  if (fd_ < 0 || bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    throw std::runtime_error("cannot open a socket from " + from);
  }
  // Loopback accepts into the backlog at once, before the server has looked.
  if (connect(fd_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0 &&
      errno != EINPROGRESS) {
    // EINPROGRESS only says that a non-blocking connect is still under way, so it is no failure.
    throw std::runtime_error("cannot connect from " + from);
  }
}

// Leaves -1 behind, so that the other's destructor does not close the descriptor that now belongs
// here.
RawPeer::RawPeer(RawPeer&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      closed_(other.closed_),
      tls_(std::move(other.tls_)),
      received_(std::move(other.received_)) {}

RawPeer& RawPeer::operator=(RawPeer&& other) noexcept {
  if (this == &other) return *this;
  // TLS works on this descriptor, so it has to go before the descriptor is closed.
  tls_.reset();
  if (fd_ >= 0) close(fd_);
  fd_ = std::exchange(other.fd_, -1);
  closed_ = other.closed_;
  tls_.reset();
  if (other.tls_) tls_.emplace(std::move(*other.tls_));
  received_ = std::move(other.received_);
  return *this;
}

RawPeer::~RawPeer() {
  tls_.reset();
  if (fd_ >= 0) close(fd_);
}

bool RawPeer::secure(TestServer& server) {
  // The server runs in this same thread, and its half of the handshake moves only when it is
  // polled.
  return secure([&] { server.poll(); });
}

bool RawPeer::secure() {
  return secure([this] {
    // Here something else serves the other end, so this just waits up to 10 ms for its bytes
    // instead of spinning.
    pollfd readable{fd_, POLLIN, 0};
    poll(&readable, 1, 10);
  });
}

bool RawPeer::secure(const std::function<void()>& meanwhile) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto progress = TlsSocket::Handshake::Waiting;
  while (progress == TlsSocket::Handshake::Waiting && std::chrono::steady_clock::now() < deadline) {
    progress = handshake();
    meanwhile();
  }
  return progress == TlsSocket::Handshake::Done;
}

TlsSocket::Handshake RawPeer::handshake() {
  // Made at the first step and kept for the following ones, since a handshake takes several calls.
  if (!tls_) tls_.emplace(fd_);
  return tls_->handshake();
}

// An empty result means that the connection is gone; 0 means that nothing could be sent just now,
// be it for lack of room or because connecting is not finished.
std::optional<size_t> RawPeer::sendNow(std::string_view bytes) {
  if (tls_) {
    const size_t size = tls_->write(bytes);
    return tls_->closed() ? std::nullopt : std::optional(size);
  }
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the whole
  // test program.
  const ssize_t size = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN) return {};
  return size > 0 ? static_cast<size_t>(size) : 0;
}

void RawPeer::send(std::string_view bytes) {
  // Waits up to a second for room and then makes a single attempt, which may send only a part of
  // the bytes.
  pollfd writable{fd_, POLLOUT, 0};
  poll(&writable, 1, 1000);
  sendNow(bytes);
}

size_t RawPeer::sendServing(TestServer& server, std::string_view bytes) {
  size_t sent = 0;
  // Counts the attempts in a row that sent nothing and gives up after 1000; any progress starts
  // the count again. Polling lets the server read, which makes room for more.
  for (int idle = 0; sent < bytes.size() && idle < 1000;) {
    const auto size = sendNow(bytes.substr(sent));
    if (!size) break;
    sent += *size;
    idle = *size > 0 ? 0 : idle + 1;
    server.poll();
  }
  return sent;
}

bool RawPeer::closedWithin(TestServer& server, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!closed_ && std::chrono::steady_clock::now() < deadline) {
    // The server may close only when it is polled, and the peer learns of it only by reading, so
    // each round does both.
    server.poll();
    receive();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return closed_;
}

bool RawPeer::receive() {
  if (closed_) return true;
  if (tls_) {
    received_ += tls_->read();
    closed_ = tls_->closed();
  } else {
    char buffer[4096];
    const ssize_t size = recv(fd_, buffer, sizeof buffer, 0);
    if (size > 0) received_.append(buffer, static_cast<size_t>(size));
    // A read of 0 bytes is the other side's orderly end. Having nothing to read yet, or not being
    // connected yet, does not count as closed.
    closed_ =
        size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN);
  }
  return closed_;
}

}  // namespace zumel::test

// One end of a TLS connection over a socket that the test opened itself, driven by hand: no call
// waits, so that the test can serve the other end in between.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zumel {
struct Certificate;
}

namespace zumel::test {

class TlsSocket {
 public:
  enum class Handshake { Waiting, Done, Failed };

  // A client, which takes whatever certificate it is shown.
  explicit TlsSocket(int fd);
  // A server, which shows this certificate.
  TlsSocket(int fd, const Certificate& certificate);
  TlsSocket(TlsSocket&&) noexcept;
  ~TlsSocket();

  Handshake handshake();
  // As much as the socket takes now.
  size_t write(std::string_view bytes);
  // What has arrived.
  std::string read();
  // The other end has closed, or the connection has failed.
  bool closed() const { return closed_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  bool closed_ = false;
};

}  // namespace zumel::test

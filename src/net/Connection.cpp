#include "net/Connection.h"

#include <utility>  // Asio 1.22 uses it without including it.

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <charconv>

#include "base/Log.h"

namespace zumel {
namespace {

using asio::ip::tcp;

// A peer that lets this much pile up has stopped reading.
constexpr size_t maxUnsent = 4 * Frame::maxPayload;
// A peer that floods the client must not keep it from drawing.
constexpr int maxEventsPerPoll = 64;
constexpr std::chrono::seconds retryPause{1};

class TcpConnection final : public Connection {
 public:
  ~TcpConnection() override { TcpConnection::close(); }

  void connect(const Endpoint& endpoint) override {
    close();
    link_ = std::make_shared<Link>(io_, endpoint);
    attempt();
  }

  void send(const Frame& frame) override {
    if (!link_ || !link_->up) return;
    link_->waiting += frame.bytes();
    if (link_->waiting.size() > maxUnsent) link_->close();  // The pending read reports the loss.
    if (link_->writing.empty()) write();
  }

  void close() override {
    if (link_) std::exchange(link_, nullptr)->close();
  }

  void poll() override {
    io_.restart();
    for (int i = 0; i < maxEventsPerPoll && io_.poll_one(); ++i) continue;
  }

 private:
  // The attempts to reach one endpoint, and the connection that comes of them.
  struct Link {
    Link(asio::io_context& io, Endpoint to) : endpoint(std::move(to)), socket(io) {}
    void close() {
      std::error_code ignored;
      socket.close(ignored);
      up = false;
    }

    Endpoint endpoint;
    tcp::socket socket;
    bool failureReported = false;
    bool up = false;
    FrameReader reader;
    std::array<char, 65536> received{};
    std::string writing, waiting;
  };

  // Keeps the link's buffers alive for an operation, and drops its result if the link is gone.
  template <class Handler>
  struct WhileCurrent {
    void operator()(std::error_code error, const auto&... result) const {
      if (link == current) handler(error, result...);
    }
    const std::shared_ptr<Link>& current;
    std::shared_ptr<Link> link;
    Handler handler;
  };
  template <class Handler>
  WhileCurrent<Handler> whileCurrent(Handler handler) {
    return {link_, link_, std::move(handler)};
  }

  void attempt() {
    const auto connected = [this](std::error_code error, const tcp::endpoint&) {
      if (error) return retry(error);
      link_->up = true;
      link_->socket.set_option(tcp::no_delay(true), error);
      read();
      onConnected();
    };
    resolver_.async_resolve(
        link_->endpoint.host, link_->endpoint.port,
        whileCurrent([=, this](std::error_code error, const tcp::resolver::results_type& found) {
          error ? retry(error) : asio::async_connect(link_->socket, found, whileCurrent(connected));
        }));
  }

  void retry(std::error_code reason) {
    if (!std::exchange(link_->failureReported, true)) {
      logNotice("waiting for a server at " + link_->endpoint.text() + ": " + reason.message());
    }
    if (onUnreachable) onUnreachable(reason.message());
    pause_.expires_after(retryPause);
    pause_.async_wait(whileCurrent([this](std::error_code) { attempt(); }));
  }

  void read() {
    link_->socket.async_read_some(asio::buffer(link_->received),
                                  whileCurrent([this](std::error_code error, size_t size) {
                                    error ? lose() : deliver(size);
                                  }));
  }

  void deliver(size_t size) {
    const auto link = link_;
    link->reader.feed({link->received.data(), size});
    while (const auto frame = link->reader.next()) {
      onMessage(frame->payload);
      if (link != link_) return;
    }
    link->reader.broken() ? lose() : read();
  }

  void write() {
    link_->writing = std::exchange(link_->waiting, {});
    if (link_->writing.empty()) return;
    asio::async_write(
        link_->socket, asio::buffer(link_->writing),
        whileCurrent([this](std::error_code error, size_t) { error ? lose() : write(); }));
  }

  void lose() {
    close();
    onDisconnected();
  }

  asio::io_context io_;
  tcp::resolver resolver_{io_};
  asio::steady_timer pause_{io_};
  std::shared_ptr<Link> link_;
};

}  // namespace

Endpoint Endpoint::parse(std::string_view text) {
  const size_t colon = text.rfind(':');
  std::string_view host = text.substr(0, colon);
  const std::string_view port = colon == std::string_view::npos ? "" : text.substr(colon + 1);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  uint16_t number = 0;
  const auto [end, error] = std::from_chars(port.begin(), port.end(), number);
  if (host.empty() || error != std::errc{} || end != port.end()) {
    throw std::invalid_argument("expected HOST:PORT, not \"" + std::string(text) + '"');
  }
  return {std::string(host), std::string(port)};
}

std::string Endpoint::text() const {
  return (host.find(':') == std::string::npos ? host : '[' + host + ']') + ':' + port;
}

std::unique_ptr<Connection> makeTcpConnection() { return std::make_unique<TcpConnection>(); }

}  // namespace zumel

#include "net/Connection.h"

#include <utility>  // Asio 1.22 uses it without including it.

#include <openssl/ssl.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <charconv>
#include <optional>

#include "base/Log.h"

#include "net/Certificate.h"

namespace zumel {
namespace {

using asio::ip::tcp;
using Stream = asio::ssl::stream<tcp::socket>;

// A peer that lets this much pile up has stopped reading.
constexpr size_t maxUnsent = 4 * Frame::maxPayload;
// A peer that floods the client must not keep it from drawing.
constexpr int maxEventsPerPoll = 64;
constexpr std::chrono::seconds retryPause{1};

class TlsConnection final : public Connection {
 public:
  explicit TlsConnection(std::chrono::milliseconds deadline) : deadline_(deadline) {}
  ~TlsConnection() override { TlsConnection::close(); }

  // The first attempt is made at the next poll, so that a program can show its first screen
  // before it sets up TLS and a resolver.
  void connect(const Endpoint& endpoint, const std::string& expected) override {
    close();
    link_ = std::make_shared<Link>(endpoint, expected);
    asio::post(io_, [this, link = link_] {
      if (link == link_) attempt();
    });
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

  std::string fingerprint() const override { return link_ && link_->up ? link_->shown : ""; }

 private:
  // The attempts to reach one endpoint, and the connection that comes of them.
  struct Link {
    Link(Endpoint to, std::string expected)
        : endpoint(std::move(to)), expected(std::move(expected)) {}
    void close() {
      std::error_code ignored;
      if (stream) stream->lowest_layer().close(ignored);
      up = false;
    }

    // Called for each certificate of the chain that the server shows, the server's own last.
    bool admits(asio::ssl::verify_context& context) {
      X509_STORE_CTX* const chain = context.native_handle();
      if (X509_STORE_CTX_get_error_depth(chain) > 0) return true;
      unsigned char* der = nullptr;
      const int size = i2d_X509(X509_STORE_CTX_get_current_cert(chain), &der);
      if (size <= 0) return false;
      shown = fingerprintOfDer({reinterpret_cast<const char*>(der), static_cast<size_t>(size)});
      OPENSSL_free(der);
      return expected.empty() || shown == expected;
    }
    bool refused() const { return !expected.empty() && !shown.empty() && shown != expected; }

    Endpoint endpoint;
    std::string expected, shown;
    // Each attempt needs a fresh one: a failed handshake leaves nothing to take up again.
    std::unique_ptr<Stream> stream;
    bool failureReported = false;
    bool timedOut = false;  // The attempt under way has taken too long.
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

  asio::ssl::context& tls() {
    if (!tls_) {
      tls_.emplace(asio::ssl::context::tls_client);
      SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_3_VERSION);
      // There is no authority to check the chain against: the fingerprint decides, in admits().
      tls_->set_verify_mode(asio::ssl::verify_peer);
    }
    return *tls_;
  }

  void attempt() {
    link_->stream = std::make_unique<Stream>(io_, tls());
    link_->shown.clear();
    link_->stream->set_verify_callback(
        [link = link_.get()](bool, asio::ssl::verify_context& context) {
          return link->admits(context);
        });
    // A server that takes the connection and then says nothing would otherwise be waited for as
    // long as the system keeps the line open.
    timeout_.expires_after(deadline_);
    timeout_.async_wait(whileCurrent([this](std::error_code error) {
      if (error || link_->up) return;
      link_->timedOut = true;
      resolver_.cancel();
      std::error_code ignored;
      link_->stream->lowest_layer().close(ignored);
    }));
    const auto secured = [this](std::error_code error) {
      if (link_->refused()) return refuse();
      if (error) return retry(error);
      timeout_.cancel();
      link_->up = true;
      read();
      onConnected();
    };
    const auto connected = [=, this](std::error_code error, const tcp::endpoint&) {
      if (error) return retry(error);
      link_->stream->lowest_layer().set_option(tcp::no_delay(true), error);
      link_->stream->async_handshake(asio::ssl::stream_base::client, whileCurrent(secured));
    };
    resolver_.async_resolve(
        link_->endpoint.host, link_->endpoint.port,
        whileCurrent([=, this](std::error_code error, const tcp::resolver::results_type& found) {
          error
              ? retry(error)
              : asio::async_connect(link_->stream->lowest_layer(), found, whileCurrent(connected));
        }));
  }

  void refuse() {
    const std::string shown = link_->shown;
    close();
    if (onRefused) onRefused(shown);
  }

  void retry(std::error_code error) {
    timeout_.cancel();
    const std::string reason =
        std::exchange(link_->timedOut, false) ? "it does not answer" : error.message();
    if (!std::exchange(link_->failureReported, true)) {
      logNotice("waiting for a server at " + link_->endpoint.text() + ": " + reason);
    }
    if (onUnreachable) onUnreachable(reason);
    pause_.expires_after(retryPause);
    pause_.async_wait(whileCurrent([this](std::error_code) { attempt(); }));
  }

  void read() {
    link_->stream->async_read_some(asio::buffer(link_->received),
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
        *link_->stream, asio::buffer(link_->writing),
        whileCurrent([this](std::error_code error, size_t) { error ? lose() : write(); }));
  }

  void lose() {
    close();
    onDisconnected();
  }

  asio::io_context io_;
  std::optional<asio::ssl::context> tls_;  // Made for the first attempt.
  tcp::resolver resolver_{io_};
  asio::steady_timer pause_{io_}, timeout_{io_};
  const std::chrono::milliseconds deadline_;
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

std::unique_ptr<Connection> makeTlsConnection(std::chrono::milliseconds deadline) {
  return std::make_unique<TlsConnection>(deadline);
}

}  // namespace zumel

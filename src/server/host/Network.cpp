#include "server/host/Network.h"

#include <utility>  // Asio 1.22 uses it without including it.

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>

#include "base/Amf3.h"
#include "base/FileLookup.h"
#include "server/host/TryCall.h"

namespace zumel::server {
namespace {

using asio::ip::tcp;

constexpr size_t maxUnsent = 2 * Frame::maxPayload;
constexpr std::chrono::milliseconds tickLength{100};

struct Peer {
  ConnectionId id;
  tcp::socket socket;
  FrameReader reader;
  std::array<char, 8192> received{};
  std::string writing, waiting;
};
using PeerPtr = std::shared_ptr<Peer>;

}  // namespace

struct Network::Impl {
  explicit Impl(Clients& owner) : clients(owner) {}

  void accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
      if (error) {
        // Out of descriptors, most likely: trying again at once would only spin.
        acceptPause.expires_after(tickLength);
        return acceptPause.async_wait([this](std::error_code) { accept(); });
      }
      socket.set_option(tcp::no_delay(true), error);
      socket.set_option(asio::socket_base::keep_alive(true), error);
      ++lastId;
      read(peers[lastId] = std::make_shared<Peer>(Peer{lastId, std::move(socket)}));
      accept();
    });
  }

  void read(const PeerPtr& peer) {
    const auto onBytes = [this, peer](std::error_code error, size_t size) {
      peer->reader.feed({peer->received.data(), size});
      while (const auto frame = peer->socket.is_open() ? peer->reader.next() : std::nullopt) {
        if (frame->channel > Channel::World) continue;
        tryCall([&] { clients.received(peer->id, frame->payload); });
      }
      error || peer->reader.broken() ? close(peer->id) : read(peer);
    };
    peer->socket.async_read_some(asio::buffer(peer->received), onBytes);
  }

  void write(const PeerPtr& peer) {
    peer->writing = std::exchange(peer->waiting, {});
    if (peer->writing.empty()) return;
    asio::async_write(
        peer->socket, asio::buffer(peer->writing),
        [this, peer](std::error_code error, size_t) { error ? close(peer->id) : write(peer); });
  }

  void close(ConnectionId id) {
    const auto peer = peers.extract(id);
    if (!peer) return;
    std::error_code ignored;
    peer.mapped()->socket.close(ignored);
    tryCall([&] { clients.closed(id); });
  }

  Clients& clients;
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer acceptPause{io};
  std::map<ConnectionId, PeerPtr> peers;
  ConnectionId lastId = 0;
  size_t backgroundJobs = 0;
  asio::thread_pool background{1};
};

Network::Network(const Endpoint& endpoint) : impl_(std::make_unique<Impl>(*this)) {
  try {
    const auto found = tcp::resolver(impl_->io).resolve(endpoint.host, endpoint.port);
    impl_->acceptor = tcp::acceptor(impl_->io, found.begin()->endpoint());
  } catch (const std::system_error& error) {
    throw StartupError("cannot listen on " + endpoint.text() + ": " + error.code().message());
  }
  impl_->accept();
}

Network::~Network() = default;

Endpoint Network::endpoint() const {
  const tcp::endpoint local = impl_->acceptor.local_endpoint();
  return {local.address().to_string(), std::to_string(local.port())};
}

void Network::send(ConnectionId to, const Value::List& message) {
  const auto found = impl_->peers.find(to);
  if (found == impl_->peers.end() || !found->second->socket.is_open()) return;
  const PeerPtr& peer = found->second;
  peer->waiting += Frame{Channel::Scene, amf3::encode(message)}.bytes();
  if (peer->writing.empty()) return impl_->write(peer);
  if (peer->waiting.size() > maxUnsent) {
    Log::warn("dropping connection", to, "which has stopped reading");
    std::error_code ignored;
    peer->socket.close(ignored);  // The pending write reports it, once the sender is done.
  }
}

void Network::inBackground(std::function<Value()> work, std::function<void(const Value&)> done) {
  ++impl_->backgroundJobs;
  asio::post(impl_->background,
             [impl = impl_.get(), work = std::move(work), done = std::move(done)] {
               Value result;
               tryCall([&] { result = work(); });
               asio::post(impl->io, [impl, done, result] {
                 --impl->backgroundJobs;
                 tryCall([&] { done(result); });
               });
             });
}

void Network::run(const std::function<void()>& ready, const std::function<void()>& tick) {
  asio::signal_set signals(impl_->io, SIGINT, SIGTERM);
  signals.async_wait([this](std::error_code, int) { impl_->io.stop(); });
  for (ready(); !impl_->io.stopped(); tick()) impl_->io.run_for(tickLength);
}

void Network::poll() {
  impl_->io.poll();
  while (impl_->backgroundJobs > 0) impl_->io.run_one();
}

void Network::closeAll() {
  while (!impl_->peers.empty()) impl_->close(impl_->peers.begin()->first);
}

}  // namespace zumel::server

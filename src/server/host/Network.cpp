#include "server/host/Network.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>  // Asio 1.22 uses it without including it.

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <deque>
#include <list>
#include <mutex>
#include <unordered_map>

#include "base/FileLookup.h"
#include "net/Certificate.h"
#include "server/host/LcCodec.h"
#include "server/host/TryCall.h"

namespace zumel::server {
namespace {

using asio::ip::tcp;
using Stream = asio::ssl::stream<tcp::socket>;
using SteadyTime = std::chrono::steady_clock::time_point;

constexpr size_t maxUnsent = 2 * Frame::maxPayload;
// Served from one connection before the others get their turn.
constexpr int framesPerTurn = 4;
constexpr std::chrono::milliseconds tickLength{100};
// While requests keep coming, what one connection is told of others waits this long at most, so
// that it leaves in fewer and larger writes: a write's system call costs more than its bytes.
constexpr std::chrono::milliseconds pushDelay{50};
// Slow work waits in a queue of this length at most, in each lane; beyond it, it is refused.
constexpr size_t maxBackgroundJobs = 64;
// Each hash of a password takes tens of megabytes while it runs.
constexpr unsigned backgroundThreads = 2;
constexpr size_t laneCount = 3;
// Taken from the backlog in one turn at most; the rest in the next.
constexpr size_t maxAcceptedAtOnce = 1024;
// Addresses from which someone has logged in, remembered for their handshakes: the latest so many.
constexpr size_t maxFamiliarAddresses = 1 << 16;

// The latest addresses at most `bound`, forgetting the one seen longest ago.
class RecentAddresses {
 public:
  explicit RecentAddresses(size_t bound) : bound_(bound) {}

  bool contains(const std::string& address) const { return index_.contains(address); }
  void add(const std::string& address) {
    if (const auto found = index_.find(address); found != index_.end()) {
      byAge_.splice(byAge_.end(), byAge_, found->second);
      return;
    }
    if (index_.size() == bound_) {
      index_.erase(byAge_.front());
      byAge_.pop_front();
    }
    index_.emplace(address, byAge_.insert(byAge_.end(), address));
  }

 private:
  size_t bound_;
  std::list<std::string> byAge_;  // Oldest first.
  std::unordered_map<std::string, std::list<std::string>::iterator> index_;
};

// A peer that has vanished without a word is found within about a minute, whether the line was
// idle (keep-alive probes) or the server was still sending to it (the user timeout).
void watchForDeadPeer(tcp::socket& socket) {
  constexpr int idleSeconds = 30, probeSeconds = 10, probes = 3;
  constexpr unsigned userTimeout = 60'000;
  const int fd = socket.native_handle();
  std::error_code ignored;
  socket.set_option(asio::socket_base::keep_alive(true), ignored);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &probeSeconds, sizeof probeSeconds);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
  setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &userTimeout, sizeof userTimeout);
}

// TLS 1.3 alone, with no sessions to resume, and no buffers for the records of a connection that
// is idle: strangers are many, and each of them costs memory.
void secure(asio::ssl::context& tls, const Certificate& certificate) {
  SSL_CTX* const context = tls.native_handle();
  SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION);
  SSL_CTX_set_num_tickets(context, 0);
  SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS);
  try {
    tls.use_certificate_chain(asio::buffer(certificate.pem));
    tls.use_private_key(asio::buffer(certificate.keyPem), asio::ssl::context::pem);
  } catch (const std::system_error& error) {
    throw StartupError("the server's certificate does not do: " + error.code().message());
  }
}

struct Peer {
  Peer(ConnectionId id, tcp::socket socket, asio::ssl::context& tls, std::string address,
       size_t guestPayload)
      : id(id), stream(std::move(socket), tls), address(std::move(address)), reader(guestPayload) {}
  tcp::socket& socket() { return stream.next_layer(); }

  ConnectionId id;
  Stream stream;
  std::string address;
  FrameReader reader;
  std::array<char, 8192> received{};
  std::string writing, waiting;

  bool secured = false;  // The handshake is over, and frames may be read.
  bool flushDue = false;
  bool writeWanted = false;  // What is waiting goes out as soon as the write under way is done.
  std::optional<SteadyTime> heldSince;  // Waiting has been held since then.
  bool trusted = false;
  SteadyTime since = std::chrono::steady_clock::now();
  std::optional<SteadyTime> frameBegun;  // While a frame or the handshake is unfinished.
};
using PeerPtr = std::shared_ptr<Peer>;

}  // namespace

struct Network::Impl {
  Impl(Clients& owner, const ConnectionLimits& limits) : clients(owner), limits(limits) {}

  // All that wait in the backlog are taken at once: accepting costs little, and one who comes amid
  // a crowd must be known before his turn can come ahead of theirs.
  void accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
      for (size_t taken = 1; !error; ++taken) {
        admit(std::move(socket));
        if (taken == maxAcceptedAtOnce) break;
        // One that is gone before it was taken leaves the rest of the backlog to be taken.
        do {
          socket = acceptor.accept(error);
        } while (error == asio::error::connection_aborted);
      }
      if (error && error != asio::error::would_block && error != asio::error::try_again) {
        // Out of descriptors, most likely: trying again at once would only spin.
        acceptPause.expires_after(tickLength);
        return acceptPause.async_wait([this](std::error_code) { accept(); });
      }
      accept();
    });
  }

  // Closing at once what is over the limits keeps the backlog from filling with them.
  void admit(tcp::socket socket) {
    std::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error) return;
    const std::string address = remote.address().to_string();
    size_t& fromThere = perAddress[address];
    if (peers.size() >= limits.connections || fromThere >= limits.perAddress) {
      if (fromThere == 0) perAddress.erase(address);
      return refused(address);
    }
    ++fromThere;
    socket.set_option(tcp::no_delay(true), error);
    watchForDeadPeer(socket);
    ++lastId;
    awaitHello(peers[lastId] = std::make_shared<Peer>(lastId, std::move(socket), tls, address,
                                                      limits.guestPayload));
  }

  // The handshake is held to the time of a frame from here on. Its costly part, the server's answer
  // to the client's first message, is worked out as soon as it begins; so it begins in turn, once
  // that message is there, and the addresses from which someone has logged in go first.
  void awaitHello(const PeerPtr& peer) {
    peer->frameBegun = std::chrono::steady_clock::now();
    awaitFirstBytes(peer);
  }

  void awaitFirstBytes(const PeerPtr& peer) {
    peer->socket().async_wait(tcp::socket::wait_read, [this, peer](std::error_code error) {
      if (error || !peer->socket().is_open()) return close(peer->id);
      char first = 0;
      const ssize_t peeked =
          recv(peer->socket().native_handle(), &first, 1, MSG_PEEK | MSG_DONTWAIT);
      if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return awaitFirstBytes(peer);
      }
      if (peeked <= 0) return close(peer->id);  // It has gone again, and frees its place at once.
      hellos[familiar.contains(peer->address) ? 0 : 1].push_back(peer);
      if (!handshaking) {
        handshaking = true;
        asio::post(io, [this] { nextHandshake(); });
      }
    });
  }

  // One at a time, each after all that was due before it: what the others sent meanwhile is served
  // between two, and one from a familiar address does not wait for a crowd of strangers.
  void nextHandshake() {
    for (auto& waiting : hellos) {
      while (!waiting.empty()) {
        const PeerPtr peer = std::move(waiting.front());
        waiting.pop_front();
        if (!peer->socket().is_open()) continue;
        handshake(peer);
        return asio::post(io, [this] { nextHandshake(); });
      }
    }
    handshaking = false;
  }

  // Nothing is read as a frame before the handshake is over.
  void handshake(const PeerPtr& peer) {
    peer->stream.async_handshake(asio::ssl::stream_base::server,
                                 [this, peer](std::error_code error) {
                                   if (error) return close(peer->id);
                                   peer->secured = true;
                                   peer->frameBegun.reset();
                                   read(peer);
                                   write(peer);
                                 });
  }

  void refused(const std::string& address) {
    if (++refusals == 1 || refusals % 1000 == 0) {
      Log::warn("refused a connection from", address, "over the limits;", refusals, "so far");
    }
  }

  void read(const PeerPtr& peer) {
    const auto onBytes = [this, peer](std::error_code error, size_t size) {
      peer->reader.feed({peer->received.data(), size});
      serve(peer, error);
    };
    peer->stream.async_read_some(asio::buffer(peer->received), onBytes);
  }

  // A few frames of a connection at a time, and then the others' turn: one that sends a great many
  // at once waits for them itself, and holds nobody else up. Nothing more is read from it until
  // what it has sent is served.
  void serve(const PeerPtr& peer, std::error_code error) {
    serving = peer->id;
    int served = 0;
    while (peer->socket().is_open() && served < framesPerTurn) {
      const auto frame = peer->reader.next();
      if (!frame) break;
      ++served;
      if (frame->channel > Channel::World) continue;
      tryCall([&] { clients.received(peer->id, frame->payload); });
    }
    serving = 0;
    if (served == framesPerTurn && peer->socket().is_open()) {
      return asio::post(io, [this, peer, error] { serve(peer, error); });
    }
    if (peer->reader.pending() == 0) {
      peer->frameBegun.reset();
    } else if (!peer->frameBegun) {
      peer->frameBegun = std::chrono::steady_clock::now();
    }
    error || peer->reader.broken() ? close(peer->id) : read(peer);
  }

  // The two buffers trade places, and keep what they have grown to, so that a busy connection's
  // writes allocate nothing.
  void write(const PeerPtr& peer) {
    peer->writing.clear();
    std::swap(peer->writing, peer->waiting);
    peer->writeWanted = false;
    peer->heldSince.reset();
    if (peer->writing.empty()) return;
    asio::async_write(peer->stream, asio::buffer(peer->writing),
                      [this, peer](std::error_code error, size_t) {
                        if (error) return close(peer->id);
                        peer->writing.clear();
                        if (peer->writeWanted) write(peer);
                      });
  }

  // Now, or as soon as the write under way is done.
  void release(const PeerPtr& peer) {
    peer->writeWanted = true;
    if (peer->writing.empty() && peer->socket().is_open()) write(peer);
  }

  // What a connection is sent while its own frames are served goes out together after them, in
  // one record and one write rather than one for each message: it waits for its answers. What it
  // is told of others is held a little longer while the server is busy, and goes with its next
  // answer if that comes first.
  void queue(const PeerPtr& peer, std::string_view frame) {
    peer->waiting += frame;
    if (peer->waiting.size() > maxUnsent) {
      Log::warn("dropping connection", peer->id, "which has stopped reading");
      std::error_code ignored;
      peer->socket().close(ignored);  // The pending write reports it, once the sender is done.
      return;
    }
    if (!peer->secured) return;  // The end of the handshake writes it.
    peer->id == serving ? flushSoon(peer) : hold(peer);
  }

  void flushSoon(const PeerPtr& peer) {
    if (std::exchange(peer->flushDue, true)) return;
    due.push_back(peer);
    if (due.size() == 1) asio::post(io, [this] { flushServed(); });
  }

  void flushServed() {
    for (const PeerPtr& peer : std::exchange(due, {})) {
      peer->flushDue = false;
      release(peer);
    }
  }

  void hold(const PeerPtr& peer) {
    if (peer->heldSince) return;
    peer->heldSince = std::chrono::steady_clock::now();
    held.emplace_back(*peer->heldSince, peer);
    if (held.size() == 1) awaitHeld();
  }

  void awaitHeld() {
    heldTimer.expires_at(held.front().first + pushDelay);
    heldTimer.async_wait([this](std::error_code error) {
      if (!error) releaseHeld(std::chrono::steady_clock::now() - pushDelay);
    });
  }

  // Those held since `before` or earlier. One that has been written since is passed over.
  void releaseHeld(SteadyTime before) {
    while (!held.empty() && held.front().first <= before) {
      const auto [since, peer] = std::move(held.front());
      held.pop_front();
      if (peer->heldSince == since) release(peer);
    }
    if (held.empty()) {
      heldTimer.cancel();
    } else {
      awaitHeld();
    }
  }

  void flush() {
    flushServed();
    releaseHeld(SteadyTime::max());
  }

  void close(ConnectionId id) {
    const auto peer = peers.extract(id);
    if (!peer) return;
    const auto fromThere = perAddress.find(peer.mapped()->address);
    if (fromThere != perAddress.end() && --fromThere->second == 0) perAddress.erase(fromThere);
    std::error_code ignored;
    peer.mapped()->socket().close(ignored);
    tryCall([&] { clients.closed(id); });
  }

  // Strangers who dawdle over a frame or over their login.
  void sweep() {
    const SteadyTime now = std::chrono::steady_clock::now();
    std::vector<ConnectionId> late;
    for (const auto& [id, peer] : peers) {
      if (peer->trusted) continue;
      if (now - peer->since > limits.loginTime ||
          (peer->frameBegun && now - *peer->frameBegun > limits.frameTime)) {
        late.push_back(id);
      }
    }
    std::ranges::sort(late);  // In the order in which they came, as is easiest to follow in a log.
    for (const ConnectionId id : late) close(id);
    sweeper.expires_after(std::min({limits.frameTime, limits.loginTime, tickLength * 10}) / 4);
    sweeper.async_wait([this](std::error_code error) {
      if (!error) sweep();
    });
  }

  Clients& clients;
  const ConnectionLimits limits;
  asio::io_context io{1};
  asio::ssl::context tls{asio::ssl::context::tls_server};
  tcp::acceptor acceptor{io};
  asio::steady_timer acceptPause{io}, sweeper{io}, heldTimer{io};
  // Looked up for each who hears a broadcast: by hash, and sorted where order matters.
  std::unordered_map<ConnectionId, PeerPtr> peers;
  ConnectionId serving = 0;                         // Whose frames are being served.
  std::vector<PeerPtr> due;                         // To be flushed once they are served.
  std::deque<std::pair<SteadyTime, PeerPtr>> held;  // Oldest first.
  std::map<std::string, size_t> perAddress;
  // Whose first message has come, waiting for their handshakes to begin: the familiar, then others.
  std::array<std::deque<PeerPtr>, 2> hellos;
  bool handshaking = false;  // The next handshake is due to begin.
  RecentAddresses familiar{maxFamiliarAddresses};
  ConnectionId lastId = 0;
  uint64_t refusals = 0;
  // What is queued or running, by lane; counted on this thread.
  std::array<size_t, laneCount> backgroundJobs{};
  // Taken by the background threads, the first lane first.
  std::mutex laneMutex;
  std::array<std::deque<std::function<void()>>, laneCount> lanes;
  asio::thread_pool background{backgroundThreads};
};

Network::Network(const Endpoint& endpoint, const ConnectionLimits& limits,
                 const Certificate& certificate)
    : impl_(std::make_unique<Impl>(*this, limits)) {
  secure(impl_->tls, certificate);
  try {
    const auto found = tcp::resolver(impl_->io).resolve(endpoint.host, endpoint.port);
    impl_->acceptor = tcp::acceptor(impl_->io, found.begin()->endpoint());
    impl_->acceptor.non_blocking(true);  // For the backlog's rest, taken without waiting.
  } catch (const std::system_error& error) {
    throw StartupError("cannot listen on " + endpoint.text() + ": " + error.code().message());
  }
  impl_->accept();
  impl_->sweep();
}

Network::~Network() = default;

Endpoint Network::endpoint() const {
  const tcp::endpoint local = impl_->acceptor.local_endpoint();
  return {local.address().to_string(), std::to_string(local.port())};
}

void Network::send(ConnectionId to, const Value::List& message) {
  send(std::span(&to, 1), message);
}

void Network::send(std::span<const ConnectionId> to, const Value::List& message) {
  std::string frame;  // Made once, for the first who is still there.
  for (const ConnectionId id : to) {
    const auto found = impl_->peers.find(id);
    if (found == impl_->peers.end() || !found->second->socket().is_open()) continue;
    if (frame.empty()) frame = Frame{Channel::Scene, LcCodec::encode(message)}.bytes();
    impl_->queue(found->second, frame);
  }
}

void Network::trust(ConnectionId id) {
  const auto found = impl_->peers.find(id);
  if (found == impl_->peers.end()) return;
  found->second->trusted = true;
  impl_->familiar.add(found->second->address);
  found->second->reader.allow(Frame::maxPayload);
  // One who has logged in is heard from and written to all the time: its records' buffers stay,
  // rather than being made again for each read and each write.
  SSL_clear_mode(found->second->stream.native_handle(), SSL_MODE_RELEASE_BUFFERS);
}

std::string Network::address(ConnectionId id) const {
  const auto found = impl_->peers.find(id);
  return found == impl_->peers.end() ? std::string() : found->second->address;
}

size_t Network::connectionCount() const { return impl_->peers.size(); }

bool Network::inBackground(std::function<Value()> work, std::function<void(const Value&)> done,
                           Lane lane) {
  const auto index = static_cast<size_t>(lane);
  if (impl_->backgroundJobs[index] >= maxBackgroundJobs) return false;
  ++impl_->backgroundJobs[index];
  {
    const std::lock_guard lock(impl_->laneMutex);
    impl_->lanes[index].push_back(
        [impl = impl_.get(), index, work = std::move(work), done = std::move(done)] {
          Value result;
          tryCall([&] { result = work(); });
          asio::post(impl->io, [impl, index, done, result] {
            --impl->backgroundJobs[index];
            tryCall([&] { done(result); });
          });
        });
  }
  // Each of these runs one job, whichever comes first when a thread is free.
  asio::post(impl_->background, [impl = impl_.get()] {
    std::function<void()> job;
    {
      const std::lock_guard lock(impl->laneMutex);
      auto& lane = *std::ranges::find_if(impl->lanes, [](auto& each) { return !each.empty(); });
      job = std::move(lane.front());
      lane.pop_front();
    }
    job();
  });
  return true;
}

void Network::run(const std::function<void()>& ready, const std::function<void()>& tick) {
  asio::io_context& io = impl_->io;
  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([this](std::error_code, int) { impl_->io.stop(); });
  for (ready(); !io.stopped(); tick()) {
    const auto tickAt = std::chrono::steady_clock::now() + tickLength;
    while (io.run_one_until(tickAt) > 0) {
      bool idle = true;
      while (io.poll_one() > 0) {
        if (std::chrono::steady_clock::now() >= tickAt) {
          idle = false;
          break;
        }
      }
      // With nothing more to serve, nothing is gained by holding back what waits.
      if (idle) impl_->flush();
    }
  }
}

void Network::poll(std::chrono::milliseconds wait) {
  if (wait.count() > 0) impl_->io.run_one_for(wait);
  impl_->io.poll();
  while (std::ranges::any_of(impl_->backgroundJobs, [](size_t jobs) { return jobs > 0; }))
    impl_->io.run_one();
}

void Network::flush() { impl_->flush(); }

void Network::closeAll() {
  std::vector<ConnectionId> all;
  for (const auto& [id, peer] : impl_->peers) all.push_back(id);
  std::ranges::sort(all);
  for (const ConnectionId id : all) impl_->close(id);
}

}  // namespace zumel::server

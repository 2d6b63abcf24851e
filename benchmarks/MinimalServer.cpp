/*
 * Serves a single io_context on one thread, so the handlers share the peers and their buffers
 * without a lock. Each accepted socket goes through a TLS handshake, joins the map of peers and
 * then loops: read, cut into frames, answer, read again. Answers leave through a queue for each
 * peer that has at most one write in flight. The acceptor must be armed before the thread starts,
 * and the thread joined before the state it uses goes.
 */
#include "MinimalServer.h"

#include <utility>  // Asio 1.22 uses it without including it.

#include <openssl/ssl.h>

#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>
#include <map>
#include <thread>

#include "base/Amf3.h"
#include "base/Value.h"
#include "net/Certificate.h"

namespace zumel::bench {
namespace {

using asio::ip::tcp;

// Each pending handler holds a shared pointer to its peer, so the stream and buffers outlive the
// removal from the map until the last handler is done.
struct Peer {
  Peer(tcp::socket socket, asio::ssl::context& tls) : stream(std::move(socket), tls) {}
  asio::ssl::stream<tcp::socket> stream;
  FrameReader reader;
  std::array<char, 8192> received{};
  // The bytes in flight, which must not change until the write ends, and those gathered meanwhile.
  std::string writing, waiting;
};

}  // namespace

struct MinimalServer::Impl {
  // The same TLS as ours, so that the measure pays for the encryption too.
  Impl() {
    const Certificate certificate = Certificate::make();
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_3_VERSION);
    SSL_CTX_set_num_tickets(tls.native_handle(), 0);
    tls.use_certificate_chain(asio::buffer(certificate.pem));
    tls.use_private_key(asio::buffer(certificate.keyPem), asio::ssl::context::pem);
  }

  void accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
      if (error) return;
      socket.set_option(tcp::no_delay(true), error);
      auto peer = std::make_shared<Peer>(std::move(socket), tls);
      const int id = ++lastId;
      peer->stream.async_handshake(asio::ssl::stream_base::server,
                                   [this, id, peer](std::error_code error) {
                                     if (error) return;
                                     // Only now can broadcasts reach this peer: nothing may be
                                     // written before the handshake ends.
                                     peers[id] = peer;
                                     read(id, peer);
                                   });
      accept();
    });
  }

  void read(int id, const std::shared_ptr<Peer>& peer) {
    peer->stream.async_read_some(asio::buffer(peer->received),
                                 [this, id, peer](std::error_code error, size_t size) {
                                   if (error) return static_cast<void>(peers.erase(id));
                                   peer->reader.feed({peer->received.data(), size});
                                   while (auto frame = peer->reader.next()) serve(id, *frame);
                                   read(id, peer);
                                 });
  }

  // A move from 3 to x, y gives the others ["onCharMove", 3, x, y] and the sender ["move", 1]. The
  // sender is still in the map here, as only its own failed read erases it.
  void serve(int from, const Frame& frame) {
    const auto request = amf3::decode(frame.payload);
    if (!request || request->at(0) != "move") return;
    const std::string broadcast =
        Frame{Channel::Scene,
              amf3::encode(Value::array({"onCharMove", from, request->at(1), request->at(2)}))}
            .bytes();
    for (auto& [id, peer] : peers) {
      if (id != from) send(peer, broadcast);
    }
    send(peers[from], Frame{Channel::Scene, amf3::encode(Value::array({"move", 1}))}.bytes());
  }

  void send(const std::shared_ptr<Peer>& peer, const std::string& bytes) {
    peer->waiting += bytes;
    // Bytes in flight mean that the running write's handler will fetch these. Two frames that
    // arrive during one write thus leave together in the next.
    if (peer->writing.empty()) write(peer);
  }

  void write(const std::shared_ptr<Peer>& peer) {
    peer->writing = std::exchange(peer->waiting, {});
    if (peer->writing.empty()) return;
    asio::async_write(peer->stream, asio::buffer(peer->writing),
                      [this, peer](std::error_code error, size_t) {
                        if (!error) write(peer);
                      });
  }

  asio::io_context io{1};
  asio::ssl::context tls{asio::ssl::context::tls_server};
  tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  std::map<int, std::shared_ptr<Peer>> peers;
  int lastId = 0;
  std::thread thread;
};

MinimalServer::MinimalServer() : impl_(std::make_unique<Impl>()) {
  impl_->accept();
  impl_->thread = std::thread([this] {
    // Keeps run() from returning should no operation be pending.
    const auto work = asio::make_work_guard(impl_->io);
    impl_->io.run();
  });
}

MinimalServer::~MinimalServer() {
  impl_->io.stop();
  impl_->thread.join();
}

Endpoint MinimalServer::endpoint() const {
  return {"127.0.0.1", std::to_string(impl_->acceptor.local_endpoint().port())};
}

}  // namespace zumel::bench

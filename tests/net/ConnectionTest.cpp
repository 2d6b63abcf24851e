/*
 * Runs a TLS client connection against a small server on loopback, both on the test's one thread.
 * Nothing moves unless both ends are served, so serveUntil() polls the client and lets the server
 * accept and shake hands in turn until a condition holds or the time is up. The client's callbacks
 * add what happens to one string, which the tests compare whole, and collect failed attempts in a
 * list.
 */
#include "net/Connection.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "net/Certificate.h"
#include "support/TlsSocket.h"

namespace zumel {
namespace {

using namespace std::literals;
using test::TlsSocket;

// A server of the test's own on loopback. It shows its certificate, if it has one, and says what
// the test tells it to.
class Listener {
 public:
  // Each Listener gets a new certificate by default, so two of them differ in fingerprint;
  // std::nullopt makes a server that accepts connections but never speaks TLS.
  explicit Listener(std::optional<Certificate> certificate = Certificate::make())
      : certificate_(std::move(certificate)), fd_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port is left at zero, so bind() picks a free one and getsockname() reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() {
    // The TLS session ends first, while the descriptor it was given is still open.
    tls_.reset();
    for (const int peer : peers_) close(peer);
    close(fd_);
  }

  // Until then, a port that is bound but has nobody listening refuses connections.
  void listen() { ::listen(fd_, 4); }
  Endpoint endpoint() const { return {"127.0.0.1", std::to_string(port_)}; }
  // Only for a Listener with a certificate, since the optional is dereferenced unchecked.
  std::string fingerprint() const { return fingerprintOfPem(certificate_->pem); }

  // Takes up a connection that is waiting, and carries on with the handshake.
  void serve() {
    // The socket does not block, so with nobody waiting accept4() returns -1 at once and the loop
    // goes on. A later peer replaces the TLS session of the one before, whose descriptor stays in
    // peers_ until the end.
    if (const int peer = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK); peer >= 0) {
      peers_.push_back(peer);
      if (certificate_) tls_.emplace(peer, *certificate_);
    }
    if (tls_) tls_->handshake();
  }
  size_t connections() const { return peers_.size(); }
  void say(std::string_view bytes) {
    // Without TLS the bytes go out plain to the latest peer, so there must be one. MSG_NOSIGNAL
    // turns a write to a closed peer into an error instead of a SIGPIPE that would end the test
    // program.
    tls_ ? tls_->write(bytes) : ::send(peers_.back(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

 private:
  std::optional<Certificate> certificate_;
  int fd_;
  int port_ = 0;
  std::vector<int> peers_;
  std::optional<TlsSocket> tls_;
};

// A client connection, and what it has told the test.
struct Client {
  // The callbacks capture this, so a Client has to stay where it was built, and its Listener has
  // to outlive it.
  explicit Client(Listener& server, std::chrono::milliseconds deadline = connectDeadline)
      : server(server), connection(makeTlsConnection(deadline)) {
    connection->onConnected = [this] { heard += "up "; };
    connection->onMessage = [this](std::string_view payload) { heard += payload; };
    connection->onDisconnected = [this] { heard += " lost"; };
    connection->onRefused = [this](const std::string& fingerprint) {
      heard += "refused " + fingerprint;
    };
    connection->onUnreachable = [this](const std::string& reason) { failures.push_back(reason); };
  }

  // Serves both ends until the condition holds, or the time is up.
  bool serveUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The condition is tested before the clock and once more on return, so what the last round
    // brought still counts.
    for (const auto end = std::chrono::steady_clock::now() + limit;
         !condition() && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1ms)) {
      connection->poll();
      server.serve();
    }
    return condition();
  }
  // Compares everything heard so far, so an event too many fails it just as a missing one does.
  bool hears(std::string_view all, std::chrono::milliseconds limit = 20s) {
    return serveUntil([&] { return heard == all; }, limit);
  }

  Listener& server;
  std::unique_ptr<Connection> connection;
  std::string heard;
  std::vector<std::string> failures;  // Of the attempts.
};

TEST(Connection, WaitsForItsServerAndDropsOneThatSendsTooLongAFrame) {
  Listener server;
  Client client(server);
  client.connection->connect(server.endpoint(), "");
  // The port is bound but does not listen yet. After listen() the same connect() call has to
  // succeed, which shows that the client keeps trying by itself.
  EXPECT_FALSE(client.hears("up ", 100ms));
  server.listen();
  ASSERT_TRUE(client.hears("up ")) << client.heard;
  EXPECT_EQ(client.connection->fingerprint(), server.fingerprint());

  // The s suffix keeps the final zero, the channel byte after a length of 0xffffffff. The good
  // frame ahead of it must still arrive, so "up ", "hello" and " lost" join to "up hello lost".
  server.say(Frame{Channel::Scene, "hello"}.bytes() + "\xff\xff\xff\xff\0"s);
  EXPECT_TRUE(client.hears("up hello lost")) << client.heard;
}

TEST(Connection, TakesOnlyTheCertificateThatItExpectsAndGivesUpOnAnother) {
  struct Case {
    bool expectsThisOne, expectsAny;
  };
  for (const auto [expectsThisOne, expectsAny] :
       {Case{true, false}, Case{false, true}, Case{false, false}}) {
    Listener server;
    server.listen();
    Client client(server);
    const std::string other = fingerprintOfPem(Certificate::make().pem);
    client.connection->connect(server.endpoint(), expectsAny       ? ""
                                                  : expectsThisOne ? server.fingerprint()
                                                                   : other);
    if (expectsThisOne || expectsAny) {
      EXPECT_TRUE(client.hears("up "));
      continue;
    }
    EXPECT_TRUE(client.hears("refused " + server.fingerprint())) << client.heard;
    // Sending after the refusal must not start a new attempt: the server's count may not pass one
    // for 1.5 seconds.
    client.connection->send(Frame{Channel::Scene, "secret"});
    EXPECT_FALSE(client.serveUntil([&] { return server.connections() > 1; }, 1500ms))
        << "it tries no further";
    EXPECT_EQ(client.connection->fingerprint(), "");
  }
}

TEST(Connection, HearsNothingFromAServerWithoutTls) {
  Listener server(std::nullopt);
  server.listen();
  Client client(server);
  client.connection->connect(server.endpoint(), "");
  ASSERT_TRUE(client.serveUntil([&] { return server.connections() > 0; }, 20s));
  // With no TLS session, say() sends this frame unencrypted, and its payload must not reach
  // onMessage.
  server.say(Frame{Channel::Scene, "hello"}.bytes());
  EXPECT_FALSE(client.hears("up ", 300ms));
  EXPECT_EQ(client.heard, "");
}

// A server that takes the connection and never finishes the handshake is given up at the deadline,
// and asked again, as one that refuses the connection is.
TEST(Connection, GivesUpAHandshakeThatNeverEndsAndTriesAgain) {
  Listener server(std::nullopt);
  server.listen();
  Client client(server, 200ms);
  client.connection->connect(server.endpoint(), "");
  const auto begun = std::chrono::steady_clock::now();
  ASSERT_TRUE(client.serveUntil([&] { return !client.failures.empty(); }, 5s));
  // The attempt has to last the full 200 ms, so a failure reported early does not pass for a
  // deadline.
  EXPECT_GE(std::chrono::steady_clock::now() - begun, 200ms);
  EXPECT_THAT(client.failures, testing::ElementsAre("it does not answer"));
  // peers_ keeps closed connections too, so a count above one means a second attempt was accepted.
  EXPECT_TRUE(client.serveUntil([&] { return server.connections() > 1; }, 5s)) << "no new attempt";
  EXPECT_EQ(client.heard, "") << "nothing was up, so nothing was lost";
}

}  // namespace
}  // namespace zumel

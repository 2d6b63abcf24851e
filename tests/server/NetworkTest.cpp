#include "server/host/Network.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>

#include "base/Amf3.h"
#include "net/Certificate.h"
#include "net/rpc/Account.h"
#include "servers/RawPeer.h"
#include "support/TlsSocket.h"

namespace zumel::server {
namespace {

using namespace std::chrono_literals;
using test::RawPeer;
using test::WireClient;

std::string header(size_t length) {
  return Frame{Channel::Scene, std::string(length, 'x')}.bytes().substr(0, 5);
}

// The server's end of a connection of this test's process.
int serverSocketOf(const RawPeer& peer) {
  sockaddr_storage ours{}, theirs{};
  socklen_t size = sizeof ours;
  getsockname(peer.fd(), reinterpret_cast<sockaddr*>(&ours), &size);
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename());
    size = sizeof theirs;
    if (fd != peer.fd() && getpeername(fd, reinterpret_cast<sockaddr*>(&theirs), &size) == 0 &&
        size == sizeof(sockaddr_in) && std::memcmp(&ours, &theirs, size) == 0) {
      return fd;
    }
  }
  return -1;
}

TEST(Network, AStrangerMaySendOnlySmallFramesAndQuickly) {
  // The frame's time is long beside the waits below, so that a busy machine keeps their order.
  test::TestServer server([](Server::Options& options) { options.limits.frameTime = 1s; });
  RawPeer greedy(server.endpoint()), slow(server.endpoint()), fine(server.endpoint());
  for (RawPeer* peer : {&greedy, &slow, &fine}) ASSERT_TRUE(peer->secure(server));
  greedy.send(header(9 * 1024));
  EXPECT_TRUE(greedy.closedWithin(server, 2s));

  slow.send(header(100));
  EXPECT_FALSE(slow.closedWithin(server, 100ms));
  EXPECT_TRUE(slow.closedWithin(server, 3s));
  EXPECT_FALSE(fine.closedWithin(server, 300ms)) << "an empty line has no deadline of its own";

  // Once logged in, a player may send the long frames of the wire, as slowly as it likes.
  WireClient player(server, "Ann");
  player.call(RPC::testFunction, std::string(1 << 20, 'x'));
  EXPECT_TRUE(player.connected());
}

TEST(Network, AHandshakeIsHeldToTheTimeOfAFrame) {
  test::TestServer server([](Server::Options& options) { options.limits.frameTime = 200ms; });
  // One says nothing, one begins a ClientHello of 512 bytes, and one speaks TLS at once.
  RawPeer silent(server.endpoint()), halfway(server.endpoint()), fine(server.endpoint());
  halfway.send("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03");
  EXPECT_FALSE(silent.closedWithin(server, 100ms));
  EXPECT_FALSE(halfway.closedWithin(server, 0ms));
  ASSERT_TRUE(fine.secure(server));
  EXPECT_TRUE(silent.closedWithin(server, 2s));
  EXPECT_TRUE(halfway.closedWithin(server, 2s));
  EXPECT_FALSE(fine.closedWithin(server, 300ms));
}

TEST(Network, APeerWithoutTlsIsReadNothingAndGetsNothing) {
  test::TestServer server;
  RawPeer plain(server.endpoint());
  const auto frame = [](const Value::List& message) {
    return Frame{Channel::World, amf3::encode(message)}.bytes();
  };
  plain.send(frame({"login", "Eve", "secret"}) + frame({"testFunction"}));
  EXPECT_TRUE(plain.closedWithin(server, 2s));
  // At most an alert of TLS, in its own clear header.
  EXPECT_THAT(plain.received(), testing::AnyOf("", testing::StartsWith("\x15\x03")));
  EXPECT_EQ(plain.received().find("testFunction"), std::string::npos);

  // The account was not made: Eve may choose her password.
  WireClient eve(server);
  EXPECT_EQ(eve.call(RPC::login, "Eve", "another"), Value::List{Value::array({"onCreate"})});
}

TEST(Network, AStrangerWhoDoesNotLogInIsClosedAndAPlayerWhoStandsStillIsNot) {
  test::TestServer server([](Server::Options& options) { options.limits.loginTime = 300ms; });
  WireClient player(server, "Ann");
  RawPeer stranger(server.endpoint());
  ASSERT_TRUE(stranger.secure(server));
  EXPECT_TRUE(stranger.closedWithin(server, 3s));
  player.takeMessages();
  EXPECT_TRUE(player.connected());
}

TEST(Network, ConnectionsAreLimitedInAllAndFromOneAddress) {
  test::TestServer server([](Server::Options& options) {
    options.limits.perAddress = 2;
    options.limits.connections = 3;
  });
  std::deque<RawPeer> peers;
  for (const char* from : {"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
    peers.emplace_back(server.endpoint(), from);
  }
  std::vector<bool> closed;
  for (RawPeer& peer : peers) closed.push_back(peer.closedWithin(server, 200ms));
  EXPECT_THAT(closed, testing::ElementsAre(false, false, true, false, true));

  // What is freed can be taken again.
  peers.pop_front();
  RawPeer again(server.endpoint(), "127.0.0.1");
  EXPECT_FALSE(again.closedWithin(server, 200ms));
}

TEST(Network, APeerThatVanishesIsFoundWithinAboutAMinute) {
  test::TestServer server;
  RawPeer peer(server.endpoint());
  peer.closedWithin(server, 50ms);
  const int fd = serverSocketOf(peer);
  ASSERT_GE(fd, 0);
  int on = 0, idle = 0, interval = 0, probes = 0;
  socklen_t size = sizeof(int);
  getsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, &size);
  getsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, &size);
  getsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, &size);
  getsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, &size);
  EXPECT_TRUE(on);
  EXPECT_LE(idle + interval * probes, 90);
}

// A client of a bare Network, which the test serves by hand: its loop never goes idle on its own
// account, and only what Network::poll runs is run.
class BareClient {
 public:
  BareClient(const Endpoint& to, Network& network)
      : fd_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)), tls_(fd_), network_(network) {
    sockaddr_in remote{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<uint16_t>(std::stoi(to.port)))};
    inet_pton(AF_INET, to.host.c_str(), &remote.sin_addr);
    connect(fd_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
    serveUntil([&] { return tls_.handshake() == test::TlsSocket::Handshake::Done; });
  }
  ~BareClient() { close(fd_); }

  void send(std::string_view payload) {
    tls_.write(Frame{Channel::Scene, std::string(payload)}.bytes());
  }
  // The names of the messages that have come, in order.
  std::vector<std::string> awaitMessages(size_t count) {
    serveUntil([&] {
      reader_.feed(tls_.read());
      while (const auto frame = reader_.next()) {
        names_.push_back(amf3::decode(frame->payload)->at(0).text());
      }
      return names_.size() >= count;
    });
    return names_;
  }

  void serveUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < deadline) network_.poll(1ms);
  }

 private:
  int fd_;
  test::TlsSocket tls_;
  Network& network_;
  FrameReader reader_;
  std::vector<std::string> names_;
};

TEST(Network, WhatOthersAreToldComesWithoutAFlushAndBeforeTheirNextAnswer) {
  Network network({"127.0.0.1", "0"}, {}, Certificate::make());
  std::vector<ConnectionId> connections;
  const Subscription heard = network.received.connect([&](ConnectionId from, std::string_view) {
    if (std::ranges::find(connections, from) == connections.end()) connections.push_back(from);
  });
  BareClient first(network.endpoint(), network), second(network.endpoint(), network);
  first.send("hello");
  second.send("hello");
  first.serveUntil([&] { return connections.size() == 2; });
  ASSERT_EQ(connections.size(), 2u);

  // Each request is answered, and the other is told of it. The loop never writes all that waits,
  // as a busy server's does not.
  const Subscription served = network.received.connect([&](ConnectionId from, std::string_view) {
    for (const ConnectionId to : connections) network.send(to, {to == from ? "answer" : "told"});
  });
  first.send("ask");
  EXPECT_THAT(first.awaitMessages(1), testing::ElementsAre("answer"));
  EXPECT_THAT(second.awaitMessages(1), testing::ElementsAre("told"));

  first.send("ask");
  EXPECT_THAT(first.awaitMessages(2), testing::ElementsAre("answer", "answer"));
  second.send("ask");
  EXPECT_THAT(second.awaitMessages(3), testing::ElementsAre("told", "told", "answer"));
}

TEST(Network, OneWhoIsToldTooMuchAtOnceIsDroppedEvenWithNothingBeingWritten) {
  Network network({"127.0.0.1", "0"}, {}, Certificate::make());
  std::vector<ConnectionId> connections, closed;
  const Subscription heard = network.received.connect([&](ConnectionId from, std::string_view) {
    if (std::ranges::find(connections, from) == connections.end()) connections.push_back(from);
  });
  const Subscription gone = network.closed.connect([&](ConnectionId id) { closed.push_back(id); });
  BareClient deaf(network.endpoint(), network), talker(network.endpoint(), network);
  deaf.send("hello");
  talker.send("hello");
  deaf.serveUntil([&] { return connections.size() == 2; });
  ASSERT_EQ(connections.size(), 2u);

  // What the talker causes is held for the other, and more of it than may wait unread.
  const Subscription served = network.received.connect([&](ConnectionId from, std::string_view) {
    if (from != connections[1]) return;
    for (int i = 0; i < 3; ++i) network.send(connections[0], {"told", std::string(3 << 20, 'x')});
    network.send(from, {"answer"});
  });
  talker.send("ask");
  EXPECT_THAT(talker.awaitMessages(1), testing::ElementsAre("answer"));
  talker.serveUntil([&] { return !closed.empty(); });
  EXPECT_THAT(closed, testing::ElementsAre(connections[0]));
}

}  // namespace
}  // namespace zumel::server

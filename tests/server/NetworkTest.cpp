#include "server/host/Network.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <deque>

#include "base/Amf3.h"
#include "net/rpc/Account.h"
#include "servers/RawPeer.h"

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
  test::TestServer server([](Server::Options& options) { options.limits.frameTime = 200ms; });
  RawPeer greedy(server.endpoint()), slow(server.endpoint()), fine(server.endpoint());
  for (RawPeer* peer : {&greedy, &slow, &fine}) ASSERT_TRUE(peer->secure(server));
  greedy.send(header(9 * 1024));
  EXPECT_TRUE(greedy.closedWithin(server, 2s));

  slow.send(header(100));
  EXPECT_FALSE(slow.closedWithin(server, 100ms));
  EXPECT_TRUE(slow.closedWithin(server, 2s));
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

}  // namespace
}  // namespace zumel::server

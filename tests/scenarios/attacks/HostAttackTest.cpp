// Strangers who open connections and hold on to them, and who log in as fast as they can: the
// server's memory stays bounded, and a real player still gets in at once.
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <thread>

#include "base/Amf3.h"
#include "net/rpc/Account.h"
#include "net/rpc/Ladder.h"
#include "net/rpc/Rank.h"
#include "scenarios/attacks/Mutator.h"
#include "server/host/Network.h"
#include "servers/RawPeer.h"

namespace zumel {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using test::RawPeer;

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();

// AddressSanitizer keeps what was freed in quarantine for a while, to catch a late use of it, and
// every handshake frees much: what the process holds is what it has allocated and not freed.
double residentMegabytes() {
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
}
#else
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  size_t size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident * static_cast<size_t>(sysconf(_SC_PAGESIZE))) / (1 << 20);
}
#endif

// Loopback has a whole /8, so each stranger can come from an address of its own.
std::string strangerAddress(int n) { return fmt::format("127.0.{}.{}", 1 + n / 250, 1 + n % 250); }

std::string loginFrame(const std::string& account, const std::string& password) {
  return Frame{Channel::World, amf3::encode(Value::array({"login", account, password}))}.bytes();
}

double secondsToLogIn(test::TestServer& server, const std::string& account) {
  const auto begun = std::chrono::steady_clock::now();
  const test::WireClient player(server, account);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

TEST(HostAttack, AThousandGreedyStrangersLeaveMemoryBoundedAndAPlayerGetsIn) {
  test::TestServer server;
  secondsToLogIn(server, "Warm");  // The content's caches are filled by the first login.
  const double before = residentMegabytes();

  const int strangers = test::Mutator::rounds(1000);
  std::deque<RawPeer> peers;
  const std::string huge = Frame{Channel::Scene, std::string(Frame::maxPayload - 5, 'x')}.bytes();
  for (int n = 0; n < strangers; ++n) {
    RawPeer& peer = peers.emplace_back(server.endpoint(), strangerAddress(n));
    // One in five stops halfway through its ClientHello. One in five sends most of the longest
    // frame of the wire; the rest a frame that fits, but never ends.
    if (n % 5 == 1) {
      peer.send("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03");
    } else if (!peer.secure(server)) {
      ADD_FAILURE() << "stranger " << n << " got no handshake";
    } else if (n % 5 == 0) {
      peer.sendServing(server, std::string_view(huge).substr(0, 1 << 20));
    } else {
      peer.send(huge.substr(0, 5 + 4000));
    }
    if (n % 50 == 0) server.poll();
  }
  for (int i = 0; i < 200; ++i) server.poll();
  const double grown = residentMegabytes() - before;
  const double seconds = secondsToLogIn(server, "Ann");
  std::cout << fmt::format("{} strangers: {:.1f} MB more; a login took {:.3f} s\n", strangers,
                           grown, seconds);
  EXPECT_LT(grown, 100);
  EXPECT_LT(seconds, 1);
}

TEST(HostAttack, AFloodOfLoginsFromOneAddressKeepsNobodyElseWaiting) {
  test::TestServer server(
      [](server::Server::Options& options) { options.hashCost = server::HashCost::Interactive; });
  secondsToLogIn(server, "Bo");

  std::deque<RawPeer> peers;
  int admitted = 0;
  for (int n = 0; n < 100; ++n) {
    // Those over the limit of one address are closed before their handshake.
    RawPeer& peer = peers.emplace_back(server.endpoint(), "127.0.9.1");
    if (!peer.secure(server)) continue;
    peer.send(loginFrame(n % 2 ? "Bo" : fmt::format("new{}", n), std::string(128, 'p')));
    ++admitted;
  }
  EXPECT_GT(admitted, 0);
  for (int i = 0; i < 20; ++i) server.poll();
  const double seconds = secondsToLogIn(server, "Ann");
  std::cout << fmt::format("a login behind 100 others took {:.3f} s\n", seconds);
  EXPECT_LT(seconds, 1);
}

// 200 looks at the ladder at once from one connection are served a few at a time, in turns with the
// others': another player's request, sent just after them, is not kept waiting behind them all.
TEST(HostAttack, APipelineOfLooksAtTheLadderHoldsNobodyElseUp) {
  test::TestServer server;
  { const test::WireClient made(server, "Flood"); }
  test::WireClient other(server, "Other");
  // The flood leaves in one write, and reaches the server whole, before the other's request.
  RawPeer flooder(server.endpoint());
  ASSERT_TRUE(flooder.secure(server));
  flooder.send(loginFrame("Flood", "secret"));
  for (int i = 0; i < 2000 && !server.world().getPlayerByName("Flood"); ++i) {
    flooder.closedWithin(server, 1ms);
  }
  ASSERT_TRUE(server.world().getPlayerByName("Flood"));
  const server::ConnectionId flooding = server.world().getPlayerByName("Flood")->connection();
  std::vector<server::ConnectionId> order;
  const Subscription watching = server.world().host.clients.received.connect(
      [&](server::ConnectionId from, std::string_view) { order.push_back(from); });

  constexpr int looks = 200;
  std::string flood;
  for (int i = 0; i < looks; ++i) {
    flood += Frame{Channel::Scene, amf3::encode(Value::array({"getLadderData"}))}.bytes();
  }
  flooder.send(flood);
  std::this_thread::sleep_for(5ms);
  other.post(RPC::getRank, {"level"});
  other.connection().poll();
  std::this_thread::sleep_for(20ms);  // Both have reached the server before it reads either.
  other.awaitReply(RPC::getRank);
  other.pumpUntil([&] { return std::ranges::count(order, flooding) == looks; });

  const auto served = std::ranges::find_if(order, [&](auto id) { return id != flooding; });
  ASSERT_NE(served, order.end());
  EXPECT_LT(served - order.begin(), 10) << "frames of the flood served before the other's";
}

// A crowd of newcomers, each from an address of its own, fills the queue of new passwords to
// hash; those beyond it are told that the server is busy, and a player with an account is let in
// ahead of them all.
TEST(HostAttack, ACrowdOfNewcomersLocksNobodyOutAndEachIsAnswered) {
  test::TestServer server(
      [](server::Server::Options& options) { options.hashCost = server::HashCost::Interactive; });
  secondsToLogIn(server, "Bo");

  const int crowd = 160;
  std::deque<RawPeer> peers;
  for (int n = 0; n < crowd; ++n) {
    RawPeer& peer = peers.emplace_back(server.endpoint(), strangerAddress(n));
    ASSERT_TRUE(peer.secure(server)) << n;
  }
  for (int n = 0; n < crowd; ++n) {
    peers[n].send(loginFrame(fmt::format("newcomer{}", n), "password"));
  }
  for (RawPeer& peer : peers) peer.closedWithin(server, 1ms);
  const double seconds = secondsToLogIn(server, "Bo");

  int busy = 0, unanswered = 0;
  const std::string busyReply = amf3::encode(Value::array({"onMessage", "9"}));
  const std::string loginReply = amf3::encode(Value::array({"login", 1}));
  for (RawPeer& peer : peers) {
    for (int i = 0; i < 2000 && peer.received().find(loginReply) == std::string::npos; ++i) {
      peer.closedWithin(server, 1ms);
    }
    busy += peer.received().find(busyReply) != std::string::npos;
    unanswered += peer.received().find(loginReply) == std::string::npos;
  }
  std::cout << fmt::format("a login behind {} newcomers took {:.3f} s; {} were told to wait\n",
                           crowd, seconds, busy);
  EXPECT_LT(seconds, 2);
  EXPECT_GT(busy, 0);
  EXPECT_EQ(unanswered, 0);
}

}  // namespace
}  // namespace zumel

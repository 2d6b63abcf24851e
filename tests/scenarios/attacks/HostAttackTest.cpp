// Strangers who open connections and hold on to them, and who log in as fast as they can: the
// server's memory stays bounded, and a real player still gets in at once.
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "base/Amf3.h"
#include "net/rpc/Account.h"
#include "net/rpc/Ladder.h"
#include "net/rpc/Rank.h"
#include "scenarios/attacks/Mutator.h"
#include "server/host/Network.h"
#include "server/standin/PasswordHash.h"
#include "server/world/PlayerStore.h"
#include "servers/RawPeer.h"
#include "servers/ServerProcess.h"

namespace zumel {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using test::RawPeer;
using test::TlsSocket;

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

double secondsSince(std::chrono::steady_clock::time_point begun) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

double secondsToLogIn(test::TestServer& server, const std::string& account) {
  const auto begun = std::chrono::steady_clock::now();
  const test::WireClient player(server, account);
  return secondsSince(begun);
}

size_t occurrences(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Each attack on the storage that the server has: logins read and write it, and the ladder reads
// the characters who are offline.
struct HostAttack : testing::TestWithParam<test::Backend> {
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
  }
  static void slowHashes(server::Server::Options& options) {
    options.hashCost = server::HashCost::Interactive;
  }
};

// The real program, serving on its own clock on the test's storage, where Bo has logged in once
// from the test's address.
struct ServedWithBo {
  explicit ServedWithBo(test::Backend backend)
      : mariaDb(backend == test::Backend::MariaDb ? std::make_unique<test::ScratchMariaDb>()
                                                  : nullptr),
        server(data.path(), mariaDb.get()) {
    test::WireClient bo(server.endpoint(), server.fingerprint());
    if (!server.enter(bo, "Bo").isMap()) throw std::runtime_error("Bo could not log in");
  }

  std::unique_ptr<test::ScratchMariaDb> mariaDb;
  test::TempDir data;
  test::ServerProcess server;
};

INSTANTIATE_TEST_SUITE_P(, HostAttack,
                         testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(HostAttack, AThousandGreedyStrangersLeaveMemoryBoundedAndAPlayerGetsIn) {
  test::TestServer server(GetParam());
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
  // One who waits behind the strangers' unfinished reads waits for them all, well over this; a
  // sanitized build on a busy machine takes over a second, and the time itself is printed.
  EXPECT_LT(seconds, 5);
}

TEST_P(HostAttack, AFloodOfLoginsFromOneAddressKeepsNobodyElseWaiting) {
  test::TestServer server(GetParam(), slowHashes);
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

// 200 looks at the ladder at once from one connection, among 2,000 stored characters of whom the
// four opponents are offline, are served a few at a time, in turns with the others': another
// player's request, sent just after them, is not kept waiting behind them all.
TEST_P(HostAttack, APipelineOfLooksAtTheLadderHoldsNobodyElseUp) {
  test::TestServer server(
      GetParam(), [](server::Server::Options& options) { test::storeCharacters(options, 2000); });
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

// So many strangers, each from an address of its own, who have all finished their handshakes;
// fewer if some could not.
std::deque<RawPeer> crowdOf(const test::ServerProcess& server, int crowd) {
  std::deque<RawPeer> peers;
  for (int n = 0; n < crowd; ++n) peers.emplace_back(server.endpoint(), strangerAddress(n));
  // All at once, as a crowd comes. The server takes their handshakes one at a time and closes
  // those that wait longer than a frame may take; on a loaded machine some of a crowd this size do,
  // and a stranger whose connection was closed comes again, as an attacker would.
  std::vector<TlsSocket::Handshake> handshakes(crowd, TlsSocket::Handshake::Waiting);
  for (const auto begun = std::chrono::steady_clock::now();
       std::ranges::count(handshakes, TlsSocket::Handshake::Done) < crowd &&
       secondsSince(begun) < 60;) {
    for (int n = 0; n < crowd; ++n) {
      if (handshakes[n] == TlsSocket::Handshake::Failed) {
        peers[n] = RawPeer(server.endpoint(), strangerAddress(n));
        handshakes[n] = TlsSocket::Handshake::Waiting;
      }
      if (handshakes[n] == TlsSocket::Handshake::Waiting) handshakes[n] = peers[n].handshake();
    }
  }
  if (std::ranges::count(handshakes, TlsSocket::Handshake::Done) < crowd) return {};
  return peers;
}

// A crowd of newcomers, each from an address of its own, fills the real program's queue of new
// passwords to hash, while it serves on its own clock. Those beyond the queue are told that the
// server is busy, and each asks again at once, as an attacker would who ignores the waits. A player
// with an account is let in ahead of them all the same, and every login is answered.
TEST_P(HostAttack, ACrowdOfNewcomersLocksNobodyOutAndEachIsAnswered) {
  const ServedWithBo served(GetParam());
  const test::ServerProcess& server = served.server;

  const int crowd = test::Mutator::rounds(800);
  std::deque<RawPeer> peers = crowdOf(server, crowd);
  ASSERT_EQ(peers.size(), static_cast<size_t>(crowd));
  const auto newcomer = [](int n) { return loginFrame(fmt::format("newcomer{}", n), "password"); };
  std::vector<size_t> sent(crowd, 1), toldToWait(crowd, 0);
  for (int n = 0; n < crowd; ++n) peers[n].send(newcomer(n));

  const std::string busyReply = amf3::encode(RPC::onMessage("9"));
  const auto askAgain = [&] {
    for (int n = 0; n < crowd; ++n) {
      peers[n].receive();
      const size_t told = occurrences(peers[n].received(), busyReply);
      if (told == toldToWait[n]) continue;
      toldToWait[n] = told;
      peers[n].send(newcomer(n));
      ++sent[n];
    }
  };
  // The flood in full swing: the queue is full, and those refused are back.
  for (const auto begun = std::chrono::steady_clock::now(); secondsSince(begun) < 0.5;) {
    askAgain();
  }

  const auto begun = std::chrono::steady_clock::now();
  RawPeer bo(server.endpoint());
  ASSERT_TRUE(bo.secure());
  bo.send(loginFrame("Bo", "secret"));
  while (bo.received().find(RPC::onEnterScene.name) == std::string::npos &&
         secondsSince(begun) < 30) {
    bo.receive();
    askAgain();
  }
  const double seconds = secondsSince(begun);
  const size_t retries = std::reduce(sent.begin(), sent.end()) - peers.size();

  // Each login is answered with its result code, whatever that is, unless the server has closed
  // the connection: one that has not logged in long after it came is, and on a loaded machine the
  // last of the crowd may still be waiting for their turn to be hashed by then.
  std::string loginReply = amf3::encode(Value::array({RPC::login.name, 1}));
  loginReply.pop_back();
  int closed = 0;
  const auto unanswered = [&] {
    int count = 0;
    closed = 0;
    for (int n = 0; n < crowd; ++n) {
      const bool gone = peers[n].receive();
      closed += gone;
      count += !gone && occurrences(peers[n].received(), loginReply) < sent[n];
    }
    return count;
  };
  for (const auto waited = std::chrono::steady_clock::now();
       unanswered() > 0 && secondsSince(waited) < 60;) {
    std::this_thread::sleep_for(10ms);
  }
  std::cout << fmt::format(
      "a login amid {} newcomers took {:.3f} s; they were told to wait {} times, and asked again; "
      "{} were closed before their turn\n",
      crowd, seconds, retries, closed);
  // One who is locked out waits for the whole flood, well over this; the time itself is printed.
  EXPECT_LT(seconds, 10);
  EXPECT_GT(retries, 0u);
  EXPECT_EQ(unanswered(), 0);
}

// Whether the server has written to it something that is still unread.
bool hasUnread(const RawPeer& peer) {
  pollfd readable{.fd = peer.fd(), .events = POLLIN};
  return ::poll(&readable, 1, 0) > 0;
}

// A crowd of newcomers comes all at once, each from an address of its own, and a player comes with
// them from where he logged in before: the crowd's handshakes, which cost the server more than
// anything else that they send, keep him waiting neither for his own nor for his login.
TEST_P(HostAttack, ACrowdsHandshakesKeepNoPlayerWaitingWhoComesFromWhereHeDidBefore) {
  const ServedWithBo served(GetParam());
  const test::ServerProcess& server = served.server;

  // All of them are in the server's queues before it looks at any, and he comes last.
  const int crowd = test::Mutator::rounds(800);
  server.pause();
  std::deque<RawPeer> peers;
  std::vector<TlsSocket::Handshake> handshakes;
  for (int n = 0; n < crowd; ++n) {
    handshakes.push_back(peers.emplace_back(server.endpoint(), strangerAddress(n)).handshake());
  }
  RawPeer bo(server.endpoint());
  auto his = bo.handshake();
  server.resume();

  const auto begun = std::chrono::steady_clock::now();
  while (his == TlsSocket::Handshake::Waiting && secondsSince(begun) < 30) {
    pollfd readable{.fd = bo.fd(), .events = POLLIN};
    ::poll(&readable, 1, 10);
    his = bo.handshake();
  }
  ASSERT_EQ(his, TlsSocket::Handshake::Done);
  const double secured = secondsSince(begun);
  const auto before = std::ranges::count_if(peers, hasUnread);

  // The crowd goes on meanwhile, each with its first login as soon as its handshake is over. Their
  // handshakes cost this side too, so he looks for his answer between theirs.
  bo.send(loginFrame("Bo", "secret"));
  const auto entered = [&] {
    bo.receive();
    return bo.received().find(RPC::onEnterScene.name) != std::string::npos;
  };
  while (!entered() && secondsSince(begun) < 30) {
    for (int n = 0; n < crowd && !entered(); ++n) {
      if (handshakes[n] != TlsSocket::Handshake::Waiting) continue;
      handshakes[n] = peers[n].handshake();
      if (handshakes[n] == TlsSocket::Handshake::Done) {
        peers[n].send(loginFrame(fmt::format("newcomer{}", n), "password"));
      }
    }
  }
  const double seconds = secondsSince(begun);
  std::cout << fmt::format(
      "a login amid the handshakes of {} newcomers took {:.3f} s, {:.3f} s of it his own; {} of "
      "theirs were answered before his\n",
      crowd, seconds, secured, before);
  EXPECT_TRUE(entered());
  EXPECT_LT(before, crowd / 10) << "his handshake waited behind the crowd's";
}

// A crowd guesses the passwords of stored accounts, each stranger one account from an address of
// its own, and guesses again as soon as it is answered. Checking a password is slow on purpose, so
// the crowd keeps the queue of those who have accounts full; a player who logs in from where he did
// before is checked ahead of them all the same.
TEST_P(HostAttack, ACrowdGuessingPasswordsKeepsNoPlayerOutWhoComesFromWhereHeDidBefore) {
  std::optional<test::ScratchMariaDb> mariaDb;
  if (GetParam() == test::Backend::MariaDb) mariaDb.emplace();
  const test::TempDir data;
  const int crowd = test::Mutator::rounds(800);
  {
    server::Server::Options options{{"127.0.0.1", "0"}, data.path(), server::HashCost::Interactive};
    if (mariaDb) options.database = mariaDb->url();
    server::PlayerStore store(server::openStorage(options));
    const std::string hash = server::hashPassword("secret", server::HashCost::Interactive);
    store.atomically([&] {
      for (int n = 0; n < crowd; ++n) store.add(fmt::format("stored{}", n), hash);
    });
  }
  const test::ServerProcess server(data.path(), mariaDb ? &*mariaDb : nullptr);
  {
    test::WireClient bo(server.endpoint(), server.fingerprint());
    ASSERT_TRUE(server.enter(bo, "Bo").isMap());
  }

  std::deque<RawPeer> peers = crowdOf(server, crowd);
  ASSERT_EQ(peers.size(), static_cast<size_t>(crowd));
  const auto guess = [](int n) { return loginFrame(fmt::format("stored{}", n), "guess"); };
  std::string answer = amf3::encode(Value::array({RPC::login.name, 1}));
  answer.pop_back();  // whatever the code
  const std::string busy = amf3::encode(RPC::onMessage("9"));
  std::vector<size_t> heard(crowd, 0);
  size_t guesses = 0;
  const auto guessAgain = [&] {
    for (int n = 0; n < crowd; ++n) {
      peers[n].receive();
      const size_t told =
          occurrences(peers[n].received(), answer) + occurrences(peers[n].received(), busy);
      if (told == heard[n]) continue;
      heard[n] = told;
      peers[n].send(guess(n));
      ++guesses;
    }
  };
  for (int n = 0; n < crowd; ++n) peers[n].send(guess(n));
  for (const auto begun = std::chrono::steady_clock::now(); secondsSince(begun) < 1;) guessAgain();

  const auto begun = std::chrono::steady_clock::now();
  RawPeer bo(server.endpoint());
  ASSERT_TRUE(bo.secure());
  bo.send(loginFrame("Bo", "secret"));
  // Told that the server is busy, the login screen asks again after 1 s, then 2 s, and so on.
  size_t busyTold = 0;
  std::optional<std::chrono::steady_clock::time_point> askAt;
  for (double wait = 1; bo.received().find(RPC::onEnterScene.name) == std::string::npos &&
                        secondsSince(begun) < 30;) {
    bo.receive();
    if (const size_t told = occurrences(bo.received(), busy); told > busyTold) {
      busyTold = told;
      askAt = std::chrono::steady_clock::now() +
              std::chrono::milliseconds(static_cast<int>(wait * 1000));
      wait = std::min(wait * 2, 16.0);
    }
    if (askAt && std::chrono::steady_clock::now() >= *askAt) {
      askAt.reset();
      bo.send(loginFrame("Bo", "secret"));
    }
    guessAgain();
  }
  const double seconds = secondsSince(begun);
  std::cout << fmt::format(
      "a login amid {} guessers took {:.3f} s, told {} times to wait; they guessed {} times\n",
      crowd, seconds, busyTold, guesses);
  EXPECT_EQ(busyTold, 0u);
  // One who is locked out waits for the whole flood, well over this; the time itself is printed.
  EXPECT_LT(seconds, 10);
}

}  // namespace
}  // namespace zumel

// Players who would turn what they share against the others: a chat channel flooded with lines
// that no terminal should see, and one account logged into from many places at once.
#include <gmock/gmock.h>

#include <deque>
#include <thread>

#include "base/Amf3.h"
#include "net/rpc/Account.h"
#include "net/rpc/Chat.h"
#include "server/standin/ChatRules.h"
#include "servers/RawPeer.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using Limits = server::ChatRules;

// A speaker who sends a thousand lines a second for ten seconds, each with a NUL, a bell and a
// terminal's escape, to a hundred players in the world channel, and logs in afresh before each
// second's lines: they hear the lines only at the pace that one player may speak, with nothing in
// them that a terminal would act on, and the speaker is told to slow down.
TEST(WorldAttack, AFloodOfChatLinesReachesItsListenersOnlyAtThePaceAndClean) {
  constexpr int listeners = 100, seconds = 10, linesPerSecond = 1000;
  test::TestServer server([](server::Server::Options& options) {
    options.limits.perAddress = listeners + 2;
    test::storeCharacters(options, listeners + 1);
  });
  const auto logIn = [&](int n) {
    auto client = std::make_unique<test::WireClient>(server);
    client->call(RPC::login, "p" + std::to_string(n), "pw");
    return client;
  };
  std::vector<std::unique_ptr<test::WireClient>> heard;
  for (int n = 1; n <= listeners; ++n) heard.push_back(logIn(n));

  const std::string line = std::string("\0\a\x1b[2J"sv) + std::string(50, 'x');
  Value::List told;
  for (int second = 0; second < seconds; ++second) {
    std::unique_ptr<test::WireClient> speaker = logIn(0);
    speaker->takeMessages();
    for (int i = 0; i < linesPerSecond; ++i) speaker->post(RPC::talk, {1, line});
    for (const Value& message : speaker->takeMessages()) told.push_back(message);
    speaker->connection().close();
    while (server.world().getPlayerByName("p0")) server.poll();
    server.clock().advance(1);
  }

  size_t lines = 0, bytes = 0, unclean = 0;
  for (auto& listener : heard) {
    for (const Value& message : listener->takeMessages()) {
      if (message.at(0) != RPC::onTalk.name) continue;
      ++lines;
      bytes += amf3::encode(message).size();
      const std::string said = message.at(1).at(0).at(2).text();
      unclean += std::ranges::any_of(said, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    }
  }
  std::cout << fmt::format("{} lines to {} listeners in {} s: {} heard, {} KB relayed\n",
                           seconds * linesPerSecond, listeners, seconds, lines, bytes / 1024);
  const size_t allowed =
      static_cast<size_t>(Limits::linesAtOnce + seconds / Limits::secondsPerLine);
  EXPECT_GT(lines, 0u);
  EXPECT_LE(lines, allowed * listeners);
  EXPECT_EQ(unclean, 0u);
  EXPECT_THAT(told, testing::Contains(RPC::onMessage("t1")));
}

// Ten logins of one account, from ten addresses, at once: one enters, and every other is told why
// it did not.
TEST(WorldAttack, EachOfTenLoginsOfOneAccountFromTenAddressesIsAnswered) {
  test::TestServer server;
  { const test::WireClient made(server, "Twin"); }

  std::deque<test::RawPeer> peers;
  for (int n = 0; n < 10; ++n) {
    test::RawPeer& peer = peers.emplace_back(server.endpoint(), fmt::format("127.0.3.{}", n + 1));
    ASSERT_TRUE(peer.secure(server));
  }
  const std::string login =
      Frame{Channel::World, amf3::encode(Value::array({RPC::login.name, "Twin", "secret"}))}
          .bytes();
  for (test::RawPeer& peer : peers) peer.send(login);
  std::string reply = amf3::encode(Value::array({RPC::login.name, 1}));
  reply.pop_back();  // whatever the result code
  const auto answered = [&](test::RawPeer& peer) {
    return peer.received().find(reply) != std::string::npos;
  };
  for (int i = 0; i < 2000 && !std::ranges::all_of(peers, answered); ++i) {
    server.poll();
    for (test::RawPeer& peer : peers) peer.receive();
    std::this_thread::sleep_for(1ms);
  }
  const std::string refused = amf3::encode(RPC::onMessage("2"));
  EXPECT_EQ(std::ranges::count_if(peers, answered), 10);
  EXPECT_EQ(std::ranges::count_if(peers,
                                  [](test::RawPeer& peer) {
                                    return peer.received().find(RPC::onEnterScene.name) !=
                                           std::string::npos;
                                  }),
            1);
  EXPECT_EQ(std::ranges::count_if(peers,
                                  [&](test::RawPeer& peer) {
                                    return peer.received().find(refused) != std::string::npos;
                                  }),
            9);
}

}  // namespace
}  // namespace zumel

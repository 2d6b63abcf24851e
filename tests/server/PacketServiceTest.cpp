/*
 * Tests the packet service without a network. The fixture is itself the service's Clients:
 * requests go in as AMF3 bytes through received, and what the service sends is appended to replies
 * as "connection:message". ask empties that string as it returns it, so an expectation sees the
 * replies to its own request alone. Time moves only when a test advances the clock.
 */
#include "server/host/PacketService.h"

#include <gmock/gmock.h>

#include "base/Amf3.h"
#include "base/Log.h"
#include "server/host/TryCall.h"
#include "support/Fixtures.h"

namespace zumel::server {
namespace {

struct PacketServiceTest : testing::Test, Clients {
  void send(ConnectionId to, const Value::List& message) override {
    replies += fmt::format("{}:{}", to, Value(message).describe());
  }
  std::string ask(ConnectionId from, std::initializer_list<Value> request) {
    received(from, amf3::encode(Value::array(request)));
    return std::exchange(replies, {});
  }

  std::string replies;
  ManualClock clock;
  // Members are built in the order they are declared, so the clock must stay above the service
  // that takes it.
  PacketService packets{*this, clock};
};

Task echo(Caller, Value::List arguments) {
  if (arguments.empty()) throw std::runtime_error("nothing to echo");
  co_return arguments;
}

// Suspends until resumeRequest brings the values, which then become the reply: {"done"} is sent as
// ["wait", 1, "done"].
Task waitForAnswer(Caller, Value::List) { co_return co_await Task::Resumption{}; }

TEST_F(PacketServiceTest, RepliesWithACodeAndCountsTheIntervalFromTheLastAccepted) {
  packets.registerResponser("echo", echo, 1000);
  EXPECT_EQ(ask(1, {"other"}), R"(1:["other", 3])");
  EXPECT_EQ(ask(1, {7}), "");
  // The responder throws and the answer is 2, yet the request counts as accepted and starts the
  // interval of 1000 ms. The one refused with 4 after 0.999 s does not start it again, or the
  // next, 0.001 s later, would be refused too.
  EXPECT_EQ(ask(1, {"echo"}), R"(1:["echo", 2])");
  clock.advance(0.999);
  EXPECT_EQ(ask(1, {"echo", 8}), R"(1:["echo", 4])");
  clock.advance(0.001);
  EXPECT_EQ(ask(1, {"echo", 8, "9"}), R"(1:["echo", 1, 8, "9"])");
}

TEST_F(PacketServiceTest, AWaitingRequestBlocksOnlyItsOwnKindAndGoesWithItsConnection) {
  packets.registerResponser("wait", waitForAnswer);
  EXPECT_EQ(ask(1, {"wait"}), "");
  EXPECT_EQ(ask(1, {"wait"}), R"(1:["wait", 5])");
  EXPECT_EQ(ask(2, {"wait"}), "");

  closed(2);
  // Connection 1 is resumed twice but has one request waiting, and connection 2 has gone, so a
  // single reply is sent.
  for (const ConnectionId id : {1, 1, 2}) packets.resumeRequest(id, "wait", {"done"});
  EXPECT_EQ(replies, R"(1:["wait", 1, "done"])");
  EXPECT_EQ(packets.connectionCount(), 1);
}

TEST_F(PacketServiceTest, ALineThatAConnectionRepeatsIsCountedAndSummarised) {
  std::vector<std::string> lines;
  const LogRedirect redirect([&](std::string_view line) { lines.emplace_back(line); });
  packets.registerResponser("echo", echo);
  for (int i = 0; i < 100'000; ++i) {
    // Seven names take turns, but the lines are counted by kind and connection, not by their full
    // text: of 100,000 the first is written and 99,999 are left for the summary.
    ask(1, {"nonsense" + std::to_string(i % 7)});
    ask(1, {"echo"});
  }
  ask(2, {"nonsense"});
  clock.advance(60);
  ask(1, {"nonsense"});
  closed(1);

  EXPECT_THAT(lines, testing::ElementsAre(
                         testing::HasSubstr("nonsense0 from 1"),
                         testing::StartsWith("error: nothing to echo"),
                         testing::HasSubstr("Request error for echo from 1\n"),
                         testing::HasSubstr("nonsense from 2"),
                         testing::HasSubstr("99999 more of \"No responser\" from 1"),
                         testing::HasSubstr("nonsense from 1"),
                         testing::HasSubstr("99999 more of \"Request error echo\" from 1"),
                         testing::HasSubstr("99999 more of \"Request failed echo\" from 1")));
}

TEST_F(PacketServiceTest, AResponderGetsTheConnectionsPlayerWhenThereIsOne) {
  // Never followed here: the service only hands it on.
  auto* const ann = reinterpret_cast<Player*>(0x10);
  packets.findPlayersBy([&](ConnectionId id) { return id == 1 ? ann : nullptr; });
  packets.registerResponser("who", [&](Caller from, Value::List) -> Task {
    co_return Value::List{static_cast<double>(from.connection), from.player == ann};
  });
  EXPECT_EQ(ask(1, {"who"}), R"(1:["who", 1, 1, true])");
  EXPECT_EQ(ask(2, {"who"}), R"(2:["who", 1, 2, false])") << "the connection alone";
}

TEST(TryCall, AnswersTrueAndTheResultsOrFalse) {
  EXPECT_EQ(tryCall([] { return Value::List{1, "a"}; }), (Value::List{1, "a"}));
  EXPECT_TRUE(tryCall([] {}));
  const test::LogCapture log;
  EXPECT_FALSE(tryCall([]() -> int { throw std::runtime_error("broken"); }));
  EXPECT_FALSE(tryCall([] { throw std::runtime_error("broken"); }));
  EXPECT_TRUE(log.contains("warn: tryCall broken")) << log.text();
}

}  // namespace
}  // namespace zumel::server

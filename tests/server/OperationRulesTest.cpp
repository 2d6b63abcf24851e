/*
 * Tests the operation events on a running test server: what events() tells a player, when
 * getOpAward pays a tier, and where an event's range of dates begins and ends. Two tests act as a
 * connected client, changing the player through arrange and reading the answer of call, while the
 * middle one hands isRunning a row built on the spot. Messages left over from arrange are taken
 * before an answer is compared as a whole.
 */
#include <gmock/gmock.h>

#include "net/rpc/Operation.h"
#include "server/standin/OperationRules.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;

TEST(OperationRulesTest, EventsAreAnnouncedAndEachTierPaysOnceItsConditionHolds) {
  test::TestServer server;
  test::WireClient client(server, "阿青");
  // What each player is told as it enters.
  Value announced;
  client.arrange([&](Player& player) {
    announced = server.world().host.modules.get<server::OperationRules>().events(player);
  });
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced["1"]["b_award"]["4"]["value"], 30);
  EXPECT_EQ(announced["1"]["b_award"]["1"]["items"].at(0)["id"], "953");

  // Starts from an empty bag, so that the paid item must be the one found in slot 1 below.
  client.arrange([](Player& player) { player.set("b_bag", Value::object()); });
  client.takeMessages();
  EXPECT_EQ(client.call(RPC::getOpAward, "1", "1"), refusal("16")) << "level 1 of 10";
  client.arrange([](Player& player) { player.set("level", 12); });
  client.takeMessages();
  // The event goes as a number here and as text elsewhere; both name the same event, since the
  // repeat with "1" is refused as already paid.
  client.call(RPC::getOpAward, 1, "1");
  EXPECT_EQ(client.record().get("b_act", 1)["t"]["1"], 1);
  EXPECT_EQ(client.record().get("b_bag", 1)["id"], "953");
  EXPECT_EQ(client.call(RPC::getOpAward, "1", "1"), refusal("603"));
  EXPECT_EQ(client.call(RPC::getOpAward, "1", "2"), refusal("16"));
  EXPECT_EQ(client.call(RPC::getOpAward, "2", "4"), refusal("16")) << "no such tier";
}

TEST(OperationRulesTest, AnEventRunsFromTheStartOfItsFirstDayToTheEndOfItsLast) {
  const auto running = [](const char* starts, const char* ends, const char* moment) {
    std::tm day{};
    std::sscanf(moment, "%d-%d-%d %d:%d", &day.tm_year, &day.tm_mon, &day.tm_mday, &day.tm_hour,
                &day.tm_min);
    // std::tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
    day.tm_year -= 1900;
    day.tm_mon -= 1;
    // A negative value lets mktime find out whether daylight saving applies.
    day.tm_isdst = -1;
    return server::OperationRules::isRunning(Row({{"starts", starts}, {"ends", ends}}),
                                             std::mktime(&day));
  };
  const struct {
    const char *starts, *ends, *moment;
    bool runs;
  } cases[] = {
      {"2026年12月1日", "2027年1月31日", "2026-12-01 00:00", true},
      {"2026年12月1日", "2027年1月31日", "2027-01-31 23:59", true},
      {"2026年12月1日", "2027年1月31日", "2026-11-30 23:59", false},
      {"2026年12月1日", "2027年1月31日", "2027-02-01 00:00", false},
      {"2026年12月1日", "长期", "2040-01-01 00:00", true},
      {"", "", "2040-01-01 00:00", true},
  };
  for (const auto& [starts, ends, moment, runs] : cases) {
    EXPECT_EQ(running(starts, ends, moment), runs) << starts << " " << ends << " " << moment;
  }
}

TEST(OperationRulesTest, AnEventThatHasEndedIsNeitherAnnouncedNorPaid) {
  test::TestServer server;
  // The clock moves before the client connects, so the player enters when the events are already
  // over.
  server.clock().advance(8 * 365 * 24 * 3600.0);
  test::WireClient client(server, "阿青");
  client.arrange([](Player& player) {
    player.set("level", 40);
    player.set("b_bag", Value::object());
  });
  client.takeMessages();
  EXPECT_EQ(client.call(RPC::getOpAward, "1", "1"), refusal("16"));
  EXPECT_TRUE(client.record().get("b_bag").map().empty());
  client.arrange([&](Player& player) {
    EXPECT_EQ(server.world().host.modules.get<server::OperationRules>().events(player).size(), 0u);
  });
}

}  // namespace
}  // namespace zumel

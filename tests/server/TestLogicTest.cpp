/*
 * Checks TestLogic against a server that the test itself runs. One case creates characters
 * straight in the world and reads their records back; the other lets the player of a connected
 * client accept a quest and looks at the message that arrives. Both build TestLogic on the
 * server's own world, so its changes show in the world's players and in what the client is sent.
 */
#include <gmock/gmock.h>

#include "server/social/TestLogic.h"
#include "servers/TestServer.h"
#include "support/Fixtures.h"

namespace zumel::server {
namespace {

using testing::ElementsAre;

// Connections that no client holds: the test characters stand in the scene all the same.
constexpr ConnectionId firstConnection = 1000;

TEST(TestLogicTest, FillsANewCharacterAndKeepsTenAtMost) {
  test::TestServer server;
  World& world = server.world();
  TestLogic logic(world);
  // Stands before the first createPlayer, since the line about the lacking quest is logged while a
  // character is being filled.
  const test::LogCapture log;
  // Ids 901 to 911 against a limit of ten: the eleventh pushes out the oldest, 901, and 902 moves
  // to the front of the list.
  for (int i = 1; i <= 11; ++i) {
    logic.createPlayer(firstConnection + i, fmt::format("{}", 900 + i), 3, fmt::format("t{}", i));
  }

  EXPECT_EQ(world.getPlayerById("901"), nullptr);
  EXPECT_EQ(logic.idList().size(), TestLogic::MAX_NUM);
  EXPECT_EQ(logic.idList().front(), "902");
  const Player* last = world.getPlayerById("911");
  ASSERT_NE(last, nullptr);
  const PlayerRecord& record = last->record();
  EXPECT_EQ(record.get("occupation"), 1) << "whatever was asked";
  EXPECT_EQ(record.get("job"), 1);
  EXPECT_EQ(record.get("name"), "t11");
  EXPECT_EQ(record.get("gold"), 100000);
  EXPECT_EQ(record.get("b_signin", "awardId"), "1");
  EXPECT_EQ(record.get("b_news"),
            Value::object({{"news0001", Value::object({{"enableDelay", 0}, {"restart", false}})},
                           {"news0002", Value::object({{"enableDelay", 0}, {"restart", false}})},
                           {"news0003", Value::object({{"enableDelay", 60}, {"restart", true}})}}));
  // The test quest, which the sample game lacks, and not the main line's first.
  EXPECT_EQ(record.get("b_quest").size(), 0u);
  EXPECT_TRUE(log.contains("TestLogic: no quest quest0001 to take")) << log.text();
  EXPECT_EQ(record.get("b_title")["titleList"]["title2"], Value::object({{"startTime", 0}}));
  EXPECT_TRUE(record.get("bag_max").isNumber()) << "the rest from the default record";
}

TEST(TestLogicTest, AnAcceptedQuestHasAllItsKills) {
  test::TestServer server;
  test::WireClient ann(server, "Ann");
  // Empties what joining has sent, so that the exact match below sees the quest's refresh alone.
  ann.takeMessages();
  TestLogic logic(server.world());
  server.arrange(ann.record().id(), [&](Player& player) {
    // One kill count starts at 0 and the other at 3, yet both arrive as 99: the start does not
    // matter.
    logic.onAcceptMission(player, "q1",
                          Value::object({{"killCre", Value::object({{"m1", 0}, {"m2", 3}})}}));
  });
  EXPECT_THAT(ann.takeMessages(),
              ElementsAre(Value::array(
                  {"onRefreshQuest", "q1",
                   Value::object({{"killCre", Value::object({{"m1", 99}, {"m2", 99}})}})})));
}

}  // namespace
}  // namespace zumel::server

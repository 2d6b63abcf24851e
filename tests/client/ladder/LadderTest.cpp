/*
 * Checks the ladder's reward rule against small tables, then plays one long visit to its screen.
 * Opening asks for the data, the test answers with a rank and a list of made-up opponents, and
 * further pushes change the tries, the claimed reward and the level. The steps of that visit build
 * on each other, so their order matters.
 */
#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "rules/LadderTerms.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::ElementsAre;

// Opponent 4 gets id 104, job 3, rank 6 and power 2600. Ranks fall from 9, so a count above 9
// would reach rank 0.
Value::List opponents(int count) {
  Value::List list;
  for (int i = 1; i <= count; ++i) {
    list.push_back(Value::object({{"id", 100 + i},
                                  {"job", i % 2 ? 1 : 3},
                                  {"name", "对手" + std::to_string(i)},
                                  {"rank", 10 - i},
                                  {"power", 3000 - 100 * i}}));
  }
  return list;
}

struct LadderTest : testing::Test {
  LadderTest() {
    client.enterScene(Value::object({{"ladderNum", 5}, {"ladderJL", 0}, {"level", 12}}));
    client.takeRequests();
  }
  test::ScriptedClient client;
};

TEST(LadderRewardTest, EachRowCoversThePlacesUpToItsNum) {
  const test::TestTables tables{{{"LadderJL",
                                  "id,num,gold1,gold2,holy1,holy2\n1,1,1000,0,50,0\n"
                                  "2,10,100000,0,0,0\n3,0,99999,0,7,1"}}};
  // Place 7 is past the first row's 1 and within the second's 10. The row with num 0 has no upper
  // end and takes place 500, where holy is 7 + 1 * 500 = 507.
  const std::tuple<double, double, double> cases[] = {
      {1, 1000, 50}, {7, 100000, 0}, {500, 99999, 507}};
  for (const auto& [place, gold, holy] : cases) {
    const auto reward = LadderTerms::rewardOf(tables, place);
    ASSERT_TRUE(reward) << place;
    EXPECT_EQ(reward->gold, gold) << place;
    EXPECT_EQ(reward->holy, holy) << place;
  }
}

TEST_F(LadderTest, TheScreenShowsThePlaceTheOpponentsAndTheDaysTries) {
  client.open("LadderPanel");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getLadderData"])"));
  client.receive("onLadderRank", 1);
  // Captures from here on, so the log holds the opponents' data.
  const test::LogCapture log;
  client.receive("onLadderData", Value(opponents(4)));
  // Power follows name directly, although opponents() sets the rank between them.
  EXPECT_TRUE(log.contains(" onLadderData 4 name 对手4\n onLadderData 4 power 2600\n"))
      << log.text();
  for (const char* text :
       {"对手1", "对手4", "排名: 9", "战斗力: 2900", "50000金币", "500战魂", "可领取奖励", "12"}) {
    EXPECT_TRUE(client.shows(text)) << text;
  }
  client.saveGallery("LadderPanel");

  client.tapText("对手2");
  client.tapText("挑战");  // the topmost: that of the last card
  // Tapping a name sends nothing, so the challenge is the one request, with the opponent's id and
  // not the rank.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["ladderChallenge", "104"])"));

  client.receive("onLadderData", Value(opponents(2)));
  // A shorter list must also take away the cards that it no longer fills.
  EXPECT_FALSE(client.shows("对手3"));
  client.push("ladderNum", 4);
  EXPECT_THAT(client.row("今日挑战次数"), ElementsAre("今日挑战次数", "4", "次"));

  client.tapText("领取奖励");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getLadderJL"])"));
  client.push("ladderJL", 1);
  // The caption changes with the pushed record, not with the tap that asked for the reward.
  EXPECT_TRUE(client.shows("明日可领取"));

  client.tapText("购买");
  // Buying sends its request after the question has been confirmed.
  client.tapText("确定");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["ladderBuy"])"));

  // Each opening asks again and shows the level anew, also while the screen is open.
  client.push("level", 47);
  client.open("LadderPanel");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getLadderData"])"));
  EXPECT_TRUE(client.core().screens.isOpen("LadderPanel"));
  EXPECT_THAT(client.row("等  级:"), ElementsAre("等  级:", "47"));
  client.core().screens.close("LadderPanel");
  client.open("LadderPanel");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getLadderData"])"));
}

}  // namespace
}  // namespace zumel

#include "client/rank/RankPanel.h"

#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

Value::List entries(int count, int firstPower = 9000) {
  Value::List list;
  for (int place = 1; place <= count; ++place) {
    list.push_back(Value::object({{"id", place},
                                  {"job", place % 2 ? 1 : 3},
                                  {"name", "勇者" + std::to_string(place)},
                                  {"power", firstPower - 500 * place},
                                  {"level", 40 - place}}));
  }
  return list;
}

TEST(RankLogicTest, RowsRunFromTheBottomAndStopAtTheTenth) {
  const auto rows = RankLogic::toRows("power", entries(12));
  ASSERT_EQ(rows.size(), 10);
  EXPECT_EQ(rows.back().place, 1);
  EXPECT_EQ(rows.back().value, "8500");
  EXPECT_EQ(rows.front().place, 10);
  EXPECT_EQ(RankLogic::toRows("level", entries(3)).back().value, "39");
  EXPECT_EQ(RankLogic::toRows("ladderRank", entries(3)).size(), 3);
  EXPECT_THAT(RankLogic::toRows("gold", entries(3)), IsEmpty());

  const std::tuple<const char*, Value, const char*> places[] = {{"power", 0, "1"},
                                                                {"level", 4, "5"},
                                                                {"ladderRank", 7, "7"},
                                                                {"power", {}, "未上榜"},
                                                                {"ladderRank", false, "未上榜"}};
  for (const auto& [type, place, text] : places) {
    EXPECT_EQ(RankLogic::placeText(type, place), text) << type << ' ' << place.text();
  }
}

TEST(RankPanelTest, TheFirstOpeningAsksForPowerAndTheHeadingsFollowTheAnswer) {
  test::ScriptedClient client;
  client.enterScene();
  client.takeRequests();
  client.tapImage("res/ui/main/control1.png");  // the menu unfolds
  client.wait(0.5);
  client.tapImage("res/ui/main/rank01.png");
  client.wait(0.5);
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["getRankData", "power"])", R"(["getRank", "power"])"));
  const test::LogCapture log;
  client.receive("onRankData", "power", Value(entries(10)));
  EXPECT_TRUE(log.contains(" RankService.onRankData power\n 1 1\n 2 2\n")) << log.text();
  client.receive("onRank", "power", 0);
  EXPECT_TRUE(client.shows("战斗力"));
  EXPECT_THAT(client.row("勇者1"), Contains("8500"));
  const auto chosen = [&](const char* board) {
    return client.findText(board)->color() == ColorConfig::yellow;
  };
  EXPECT_TRUE(chosen("战力排行") && !chosen("竞技排行"));
  client.saveGallery("RankPanel");

  client.tapText("竞技排行");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["getRankData", "ladderRank"])", R"(["getRank", "ladderRank"])"));
  EXPECT_TRUE(client.shows("战斗力")) << "the headings wait for the rows";
  client.receive("onRankData", "ladderRank", Value(entries(3)));
  client.receive("onRank", "ladderRank", Value());
  EXPECT_FALSE(client.shows("战斗力"));
  EXPECT_TRUE(chosen("竞技排行") && !chosen("战力排行"))
      << "the arena board reads as the level board does, but for its button";
  EXPECT_THAT(client.row("我的排名: "), ElementsAre("我的排名: ", "未上榜"));
  EXPECT_THAT(client.row("勇者1"), Contains("39")) << "the level of the first";

  client.receive("onRankData", "gold", Value(entries(5)));
  EXPECT_THAT(client.row("勇者1"), Contains("39"));

  client.tapText("个人排名");
  client.core().screens.close("RankPanel");
  client.open("RankPanel");
  EXPECT_THAT(client.takeRequests(), IsEmpty());
}

}  // namespace
}  // namespace zumel

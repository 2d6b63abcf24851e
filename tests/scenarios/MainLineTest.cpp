// The first half hour: from a new account to the end of the story, by touch alone.
#include <gmock/gmock.h>

#include "players/Newcomer.h"

namespace zumel {
namespace {

// The server comes before the player, who is built from it. Members are built in this order and
// destroyed in reverse, so swapping them would hand the player a server that does not exist yet.
struct MainLineTest : testing::TestWithParam<int> {
  test::TestServer server;
  test::Newcomer player{server};
};

TEST_P(MainLineTest, ANewcomerIsLedFromTheWelcomeToTheEndOfTheStoryWithoutADefeat) {
  player.signUp(GetParam());
  const PlayerRecord& record = player.player();
  ASSERT_EQ(record.integer("job"), GetParam());
  player.wait(0.5);
  EXPECT_TRUE(player.shows("欢迎【" + record.text("name") + "】"));
  player.saveGallery("WelcomePanel");
  player.tapText("立即领取");
  player.saveGallery("GuideArrow");

  // The welcome's gift at the smith: gold, diamonds and the job's weapon, worn for the first fight.
  ASSERT_TRUE(player.followUntil([&] { return player.wields('2'); }));
  // The first weapon has to come before any battle, so a fight on the way fails here even with the
  // weapon in hand.
  EXPECT_EQ(player.fights, 0);
  EXPECT_GE(record.number("gold"), 1000);
  EXPECT_GT(record.number("money"), 0);
  ASSERT_TRUE(player.followUntil([&] { return player.wields('3'); }));
  ASSERT_TRUE(player.followUntil([&] { return player.shows("继续任务"); }));
  player.claimFirstGoals();
  EXPECT_TRUE(player.waitUntil([&] { return player.shows("第二阶段"); }));

  ASSERT_TRUE(player.followUntil([&] { return record.text("scene") == "2"; }));
  EXPECT_GE(record.get("b_skill").size(), 5);

  ASSERT_TRUE(player.followUntil([&] { return player.isStoryOver(); }));
  // ElementsAre compares the whole list in order, so an extra, a missing or a swapped label fails.
  // A change to the arrows on this path has to be made here too.
  EXPECT_THAT(player.followed,
              testing::ElementsAre("点击寻路", "选择任务", "点击这里",                            //
                                   "换上新武器", "选择角色", "点击武器", "点击装备", "继续任务",  //
                                   "英雄副本", "选择副本", "开始挑战",                            //
                                   "装备强化", "选择装备", "点击强化", "关闭界面",                //
                                   "日常任务", "回到主线",                                        //
                                   "开始培养", "保存结果",                                        //
                                   "魔王副本", "挑战魔王"));
  // 10 + 1 + 1 = 12, an exact count, which leaves no room for a battle fought twice.
  EXPECT_EQ(player.fights, 12) << "each of the story's ten dungeons, a hero's and a devil's";
  EXPECT_GE(record.level(), 15);
  EXPECT_EQ(record.text("scene"), "1");
}

// The value reaches signUp as the job, so the whole story runs once with 1 and once with 3, each
// on a fresh server.
INSTANTIATE_TEST_SUITE_P(Jobs, MainLineTest, testing::Values(1, 3));

}  // namespace
}  // namespace zumel

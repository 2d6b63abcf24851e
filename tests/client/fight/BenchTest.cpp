/*
 * Drives BattleBench, which offers a battle from a menu of its own, with no login in these tests.
 * One test plays the battle through to its win and back to the menu; the other gives visits up
 * partway.
 */
#include "client/bench/BattleBench.h"
#include "client/fight/BattleLadderPanel.h"
#include "client/fight/BattleScene.h"
#include "clients/Fighter.h"
#include "clients/TestClient.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

class Bench : public testing::Test, public test::Driver {
 protected:
  test::TestPlatform platform;
  // Holds on to the platform, which is declared first and so is built before the bench and
  // destroyed after it.
  BattleBench bench{engine(), test::sampleContent(), clock(), platform};
  test::Fighter fighter{*this};
};

TEST_F(Bench, ItsBattleIsWonWithSkillsAnUltimateAndTwoPetsAndLeadsBackToTheMenu) {
  saveGallery("CreateTestMenu");
  // Counted before the first battle, which is what adds the two containers.
  const size_t menuNodes = engine().nodeCount();
  tapText("开始游戏");
  wait(1.3);
  EXPECT_TRUE(shows("加载资源中。。。"));
  EXPECT_GT(findImage("res/others/progress.png")->scaleX(), 0);
  saveGallery("BattleTest");

  ASSERT_TRUE(fighter.begin());
  EXPECT_EQ(fighter.scene()->field().currentPlayer().petList.size(), 2u);
  ASSERT_TRUE(fighter.fight([&] { return findImage("res/ui/ultima/1.png"); }));
  wait(0.3);
  saveGallery("BattleUltima");
  ASSERT_TRUE(fighter.fight());
  wait(1.1);
  EXPECT_TRUE(find<BattleWinPanel>());
  saveGallery("BattleWinPanel");

  ASSERT_TRUE(fighter.leave());
  wait(0.1);
  EXPECT_TRUE(shows("开始游戏"));
  // Only the battle layer's two containers stay, empty, for the next battle.
  EXPECT_EQ(engine().nodeCount(), menuNodes + 2);
}

TEST_F(Bench, TheBackControlGivesUpAVisitAtAnyTime) {
  // The test above still finds the loading screen at 1.3 s, so the first two visits end during the
  // loading.
  for (const double seconds : {0.5, 1.2, 4.0}) {
    tapText("开始游戏");
    wait(seconds);
    tapImage("res/ui/common/close1.png");
    wait(3);
    EXPECT_TRUE(shows("开始游戏"));
    EXPECT_FALSE(fighter.scene());
  }
  // On the menu the same control ends the program.
  tapImage("res/ui/common/close1.png");
  EXPECT_TRUE(engine().ended());
}

}  // namespace
}  // namespace zumel

/*
 * Opens the dungeon screens through game scripts and checks which buttons send a request, which
 * only explain or ask, and where a route ends. The fixture's player has level 9, vigour 10 and one
 * entry in b_dungeon; tests push what else they need before running a script. Requests are taken
 * after each step, so an empty list shows that a tap was held back by the client.
 */
#include <gmock/gmock.h>

#include "client/guide/GuideArrow.h"
#include "clients/TestClient.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DungeonTest : testing::Test {
  DungeonTest() {
    const Value cleared = Value().set(1, Value::object({{"index", 3}}));
    client.enterScene(Value::object({{"level", 9}, {"vigor", 10}, {"b_dungeon", cleared}}));
    client.takeRequests();
  }

  // Scripts get the player's record as their argument. The wait gives the screen time to open
  // before a test looks at it.
  void run(const char* script) {
    client.core().scripts.exec(script, {client.player()});
    client.wait(0.4);
  }
  bool isOpen(const char* screen) { return client.core().screens.isOpen(screen); }

  test::ScriptedClient client;
};

TEST_F(DungeonTest, OnlyAnUnlockedCardLeadsIntoItsDungeon) {
  client.push("vip", 1);  // The first chapter's quick clears.
  run("Panel:open(dungeonSet, 1)");
  client.saveGallery("DungeonSeriesPanel");
  EXPECT_FALSE(client.shows("风之遗迹"));
  // Tapping the lock leads nowhere, and the name of the locked dungeon is not shown either.
  client.tapImage("res/ui/dungeon/dungeonItem_lock.png");
  EXPECT_FALSE(isOpen("DungeonPanel"));

  client.tapText("水晶深窟");
  client.wait(0.4);
  client.saveGallery("DungeonPanel");
  EXPECT_TRUE(client.findImage("res/icon/item/ore.png"));
  // This dungeon has not been cleared, so the button only explains itself. That nothing was sent
  // shows below, where the request to enter is the only one.
  client.tapText("快速通关");
  EXPECT_TRUE(client.shows("副本通关后方可使用"));
  client.tapText("进入副本");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["dungeonEnter", "4"])"));
}

TEST_F(DungeonTest, TheQuickClearFollowsTheVipLevel) {
  client.push("b_dungeon", 10, Value::object({{"index", 1}}));
  run("Panel:open(dungeon, 101)");
  EXPECT_TRUE(client.shows("VIP4级以上可以扫荡该副本"));
  client.tapText("快速通关");
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  // The level rises while the panel is open, and the same button has to take it into account
  // without being opened again.
  client.push("vip", 4);
  client.tapText("快速通关");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["dungeonRaid", "101"])"));

  const Value gold = Value::object({{"type", "gold"}, {"value", 100}});
  const Value fangs = Value::object({{"type", "item"}, {"id", 902}, {"num", 2}});
  // Rewards are listed in the order they come: the two sums of gold are not added up, and the
  // empty entry at the end leaves no trace.
  client.receive("onDungeonRaid", Value::array({gold, fangs, gold, Value::object()}));
  EXPECT_TRUE(client.findText("获得金钱100，狼牙X2,金钱100"));
}

TEST_F(DungeonTest, TooLittleVigourAsksInsteadOfSending) {
  client.push("vigor", 4);
  client.push("vip", 1);
  run("Panel:open(dungeon, 1)");
  client.tapText("快速通关");
  // Declining leaves both screens as they were. Agreeing, below, closes both, and in neither case
  // is a request sent.
  client.tapText("取消");
  EXPECT_TRUE(isOpen("DungeonPanel") && isOpen("DungeonSeriesPanel"));
  client.tapText("进入副本");
  client.tapText("确定");
  EXPECT_FALSE(isOpen("DungeonPanel") || isOpen("DungeonSeriesPanel"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());
}

TEST_F(DungeonTest, ARouteWalksToTheDungeonsKeeperAndPointsAtTheWayIn) {
  struct Case {
    const char* script;
    const char* opens;
    const char* pointedAt;  // Null for no arrow.
  };
  for (const auto& [script, opens, pointedAt] :
       {Case{"Route:dungeon(4, 105)", "DungeonPanel", "DungeonPanel.enterBtn"},
        Case{"Route:raid(4, 105)", "DungeonPanel", "DungeonPanel.raidBtn"},
        Case{"Route:dungeon(7, 205)", "WorldPanel", nullptr}}) {
    // Hides the arrow left by the previous case, which would otherwise be found again in the last
    // one, where none is expected.
    client.core().events.dispatch("GuideArrowHide");
    run(script);
    // The player has to walk to the keeper first, so the screen is waited for, up to 30 s.
    EXPECT_TRUE(client.waitUntil([&] { return isOpen(opens); }, 30)) << script;
    // One side is made a std::string so that the texts are compared and not the addresses of two
    // literals.
    EXPECT_EQ(isOpen("DungeonPanel"), opens == std::string("DungeonPanel")) << script;
    const GuideArrow* arrow = client.find<GuideArrow>();
    // The arrow hangs on the very node that it points at, so its parent must be the anchor; with
    // no arrow both sides are null.
    EXPECT_EQ(arrow ? arrow->parent() : nullptr,
              pointedAt ? client.core().anchors.find(pointedAt) : nullptr)
        << script;
    for (const char* screen : {"DungeonPanel", "DungeonSeriesPanel", "WorldPanel"}) {
      client.core().screens.close(screen);
    }
    client.wait(1);
  }
}

TEST_F(DungeonTest, ScriptsOpenNothingUnderANewFunctionPrompt) {
  // While this flag is set, the same kind of script that opens the panel in the other tests must
  // do nothing.
  client.core().prompts.newFunction = true;
  run("Panel:open(dungeon, 1)");
  EXPECT_FALSE(isOpen("DungeonPanel"));
}

}  // namespace
}  // namespace zumel

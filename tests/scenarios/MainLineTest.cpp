// A new character plays the whole story by touch, doing nothing but follow the quest trace, tap
// what comes up, and fight.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "client/world/WorldFeature.h"
#include "clients/Fighter.h"
#include "scenarios/Gamer.h"
#include "ui/Button.h"
#include "ui/ScalePanel.h"

namespace zumel {
namespace {

constexpr double patienceSeconds = 20 * 60;

struct MainLineTest : testing::TestWithParam<int> {
  bool isOpen(const char* screen) { return gamer.core().screens.isOpen(screen); }

  // The topmost thing that asks for a tap.
  const Node* invitation() {
    for (const char* prompt : {"guideBack", "skill", "equip"}) {
      if (Node* back = gamer.findImage(fmt::format("res/ui/guide/{}.png", prompt))) return back;
    }
    for (const char* text : {"立即领取", "进入副本", "领取奖励", "接受任务"}) {
      Node* caption = gamer.findText(text);
      if (caption && dynamic_cast<Button*>(caption->parent())) return caption;
    }
    if (isOpen("NpcPanel")) return gamer.findText(nextQuest()->text("dsp"));
    if (isOpen("StoryPanel")) return gamer.find<ScalePanel>();
    return gamer.world().actions.busy() ? nullptr : gamer.findImage("res/icon/guide/quest.png");
  }

  // Null when the line is completed.
  const Row* nextQuest() {
    return QuestLogic(test::sampleContent().templates, gamer.core().scripts, gamer.player())
        .getSetQuest("main", gamer.player().get("b_questLog", "main")["index"].integer() + 1);
  }

  test::TestServer server;
  test::Gamer gamer{server};
};

TEST_P(MainLineTest, IsFinishedByTheTraceAloneWithoutADefeat) {
  test::WireClient(server, "ming", GetParam());  // Creates the character, and leaves.
  gamer.logIn("ming", "secret");
  gamer.waitForTown();

  const double start = gamer.clock().now();
  int fights = 0;
  for (gamer.wait(1); nextQuest(); gamer.wait(1)) {
    SCOPED_TRACE("quest " + nextQuest()->id());
    ASSERT_LT(gamer.clock().now() - start, patienceSeconds)
        << fmt::format("{}", fmt::join(gamer.texts(), " | "));
    const Node* node = invitation();
    const bool entering = node && node == gamer.findText("进入副本");
    if (node) gamer.tap(*node);
    if (entering) {
      ASSERT_TRUE(test::Fighter(gamer).play());
      gamer.wait(1);
      ASSERT_FALSE(isOpen("WybqPanel")) << "a defeat";
      ++fights;
    }
  }
  EXPECT_EQ(fights, 10);
  EXPECT_GE(gamer.player().level(), 15);
  EXPECT_EQ(gamer.player().text("scene"), "1");
}

INSTANTIATE_TEST_SUITE_P(Jobs, MainLineTest, testing::Values(1, 3));

}  // namespace
}  // namespace zumel

/*
 * Checks the short-lived messages over the scene: world messages, notices, item icons, quest
 * labels, the level animation, the power counter and the ladder's price dialog. Most tests push a
 * record or an event, let time run in steps and look at what the pop layer holds. The timing is
 * part of what they check, so a changed duration or speed shows up here as a failure.
 */
#include <gmock/gmock.h>

#include "client/core/Layers.h"
#include "client/hud/Banners.h"
#include "client/hud/LadderDialog.h"
#include "client/hud/PopupPower.h"
#include "clients/TestClient.h"
#include "rules/LadderTerms.h"
#include "support/Fixtures.h"
#include "ui/Animation.h"
#include "ui/Dialog.h"
#include "ui/NumberLabel.h"
#include "ui/Popups.h"

namespace zumel {
namespace {

struct FeedbackTest : testing::Test {
  FeedbackTest() {
    client.enterScene();
    // Lets the messages of entering pass, since the tests expect the pop layer to be empty at
    // their start.
    client.wait(3);
  }

  Node& pop() { return client.core().layers.pop(); }

  // How many nodes of a kind appear in so many seconds.
  template <class T>
  int countAppearances(double seconds) {
    // Looks before each step, 60 steps to a second, and counts when find gives another node than
    // last time. A node that stays for many frames therefore counts once, and one that is already
    // there at the start counts too.
    int count = 0;
    NodeRef<T> last;
    for (int step = 0; step < seconds * 60; ++step, client.step()) {
      T* newest = client.find<T>();
      if (!newest || newest == last.get()) continue;
      last = *newest;
      ++count;
    }
    return count;
  }

  test::ScriptedClient client;
};

TEST_F(FeedbackTest, WorldMessagesQueueUpToALimit) {
  client.receive("worldMsg", "unknown", Value::array());
  // A message whose template is unknown shows nothing.
  EXPECT_TRUE(pop().children().empty());
  for (int i = 1; i <= 14; ++i) {
    client.receive("worldMsg", "pet1", Value::array({"勇者" + std::to_string(i), "招募", 1}));
  }
  EXPECT_TRUE(client.findText("勇者1"));
  // The first tick may come while the first message is still running, and be lost.
  ASSERT_TRUE(client.waitUntil([&] { return client.shows("勇者12"); }, 61));
  client.wait(5.1);
  // Messages 13 and 14 were over the limit: when number 12 has run out, nothing follows it.
  EXPECT_TRUE(pop().children().empty());
}

TEST_F(FeedbackTest, ANoticeScrollsThreeTimes) {
  client.receive("notice", "维护");
  for (int scroll = 0; scroll < 3; ++scroll) {
    ASSERT_TRUE(client.waitUntil([&] { return client.shows("维护"); }, 5));
    // The label crosses the strip's 480 and its own width at 0.02 seconds a unit. One 40 wide
    // would need 520 * 0.02 = 10.4 seconds; the extra 0.1 takes it safely past the end.
    client.wait((480 + client.findText("维护")->width()) * 0.02 + 0.1);
    EXPECT_FALSE(client.shows("维护"));
  }
  client.wait(5);
  EXPECT_TRUE(pop().children().empty());
}

TEST_F(FeedbackTest, AStripTakesOneSentenceAtATimeAndANewNoticeStartsOver) {
  auto& popup = pop().add<PopupMessage>(test::sampleContent().templates);
  const Value info = Value::array({"勇者", "招募", 1});
  EXPECT_TRUE(popup.show("pet1", info));
  // A busy strip refuses a sentence instead of replacing the one it shows. The caller learns this
  // from the result and has to offer it again.
  EXPECT_FALSE(popup.show("pet1", Value::array({"旁人", "招募", 1})));
  EXPECT_FALSE(popup.isStop());
  client.wait(4.6);
  EXPECT_TRUE(popup.isStop());
  EXPECT_FALSE(client.shows("勇者"));
  EXPECT_TRUE(popup.show("pet1", info));

  auto& notice = pop().add<PopupNotice>();
  notice.show("第一条");
  client.wait(1);
  // A notice, unlike a message, gives way to the next at once.
  notice.show("第二条");
  EXPECT_FALSE(client.shows("第一条"));
  const Node* label = client.findText("第二条");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->position(), Point(480, -15)) << "back at the right edge";
  client.wait((480 + label->width()) * 0.02 + 0.1);
  EXPECT_FALSE(notice.isRunning());
  EXPECT_FALSE(client.shows("第二条"));
}

TEST_F(FeedbackTest, OnlyGainsDropAnIcon) {
  const Id id = test::sampleContent().templates.getTemplate("Item").front()->id();
  const auto stack = [&](int num) { return Value::object({{"id", id}, {"num", num}}); };
  client.push("b_bag", 1, stack(5));
  client.push("b_bag", 1, stack(6));
  client.push("b_gem", 1, stack(1));
  // One icon for each gain: five from nothing, one more on the same stack, and a first gem.
  EXPECT_EQ(countAppearances<PopupImage>(3), 3);

  client.push("b_bag", 1, stack(3));
  client.push("b_bag", 1, {});
  // None of these is a gain to show: a smaller stack, an emptied slot, a bag replaced as a whole,
  // and an item that only changed places.
  client.push("b_bag", Value::object({{"2", stack(9)}}));
  client.core().events.dispatch("b_bag", {.value = stack(1), .slot = "3", .swapped = true});
  EXPECT_EQ(countAppearances<PopupImage>(1), 0);
}

TEST_F(FeedbackTest, QuestsAnnounceTheirStartAndEnd) {
  client.push("b_quest", "main", Value::object({{"questID", "1"}}));
  EXPECT_TRUE(client.findText("接受任务"));
  client.wait(1.5);
  // The same quest with a new kill count is progress, not a start. The wait before it lets the
  // first label go, so that the check can't find that one.
  client.push("b_quest", "main", Value::object({{"questID", "1"}, {"kill", 1}}));
  EXPECT_FALSE(client.find<LabelEffect>());
  client.push("b_quest", "main", {});
  EXPECT_TRUE(client.findText("任务完成"));
}

TEST_F(FeedbackTest, ANewLevelLightsUpTheAvatarOnce) {
  client.push("level", 2);
  client.wait(0.3);
  client.saveGallery("LevelUp");
  EXPECT_EQ(countAppearances<Animation>(1), 1);
  EXPECT_FALSE(client.find<Animation>());
}

TEST_F(FeedbackTest, ThePowerCounterRunsToTheCurrentPower) {
  // Without this, its number could stand on the pop layer beside the one of the counter made
  // below.
  client.core().events.dispatch("PropChange");  // Lets the session's own counter have its run.
  client.wait(2.1);

  int power = 0;
  const PopupPower counter(client.core(), [&] { return power; });
  const auto change = [&](int to) {
    power = to;
    client.core().events.dispatch("PetPropChange");
  };
  const auto shownAfter = [&](int ticks) {
    // A tick of the counter takes two steps, a thirtieth of a second, so it hides after 60 ticks
    // or two seconds.
    for (int step = 0; step < 2 * ticks; ++step) client.step();
    return pop().children().empty() ? "hidden" : client.find<NumberLabel>()->text();
  };
  change(300);
  EXPECT_EQ(shownAfter(59), "300");
  EXPECT_EQ(shownAfter(1), "hidden");
  change(300);
  // No steps are run here: an unchanged power must not show the counter at all.
  EXPECT_EQ(shownAfter(0), "hidden");

  change(400);
  // From 300 the counter gains 6 a tick: 16 ticks make 396, and the next stops at 400 instead of
  // 402. On the way down it loses 7 a tick: 393 after one, and the fifteenth stops at 300.
  EXPECT_EQ(shownAfter(16), "396");
  EXPECT_EQ(shownAfter(1), "400");
  change(300);
  EXPECT_EQ(shownAfter(1), "393");
  EXPECT_EQ(shownAfter(14), "300");
  change(250);
  change(300);
  // The power is back at the shown number before the counter has moved, so it stays there.
  EXPECT_EQ(shownAfter(20), "300");
  change(305);
  // A gain of 5 still moves by 1 a tick.
  EXPECT_EQ(shownAfter(2), "302");
}

TEST_F(FeedbackTest, TheLadderDialogPricesTheNextChallenge) {
  const test::TestTables tables(
      std::map<std::string, std::string>{{"Ladder", "id,num,money\n1,5,20\n3,10,50\n11,99,70"}});
  // The first row reaches up to num 5: after four tries the fifth costs 20, after five the next
  // costs 50.
  EXPECT_EQ(LadderTerms::priceAfter(tables, 4), 20);
  EXPECT_EQ(LadderTerms::priceAfter(tables, 5), 50);
  EXPECT_EQ(LadderTerms::priceAfter(tables, 12), 50);

  pop().add<LadderDialog>(client.core(), [] {});
  client.push("ladderAdd", 6);
  ASSERT_TRUE(client.find<PriceRow>());
  // The dialog takes its price from the client's own content, not from the tables above, and shows
  // that of a seventh try.
  EXPECT_THAT(client.texts(*client.find<PriceRow>()),
              testing::ElementsAre("是否花费", "50", "钻石", "购买挑战次数"));
  client.saveGallery("LadderDialog");
}

}  // namespace
}  // namespace zumel

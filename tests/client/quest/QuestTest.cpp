/*
 * Plays quests through a scripted client: the dialogue with a person, the trace that leads the
 * player to the next target, the quest log, the daily quests and the markers over people. A test
 * logs in at a chosen point of the main line, taps as a player would, and pushes b_quest or
 * b_questLog as the server's answer. Accepting and completing only send requests; what the screens
 * do next follows from the pushed data. Walks and requests build up over time, so tests drop old
 * requests before they check for new ones.
 */
#include <gmock/gmock.h>

#include "client/core/Panel.h"
#include "client/story/StoryPanel.h"
#include "client/world/WorldFeature.h"
#include "clients/TestClient.h"
#include "engine/Engine.h"
#include "engine/Scancode.h"
#include "ui/Button.h"

namespace zumel {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// An entry of b_quest: the id is a string, the index a number. Tests add count or color to it with
// set.
Value accepted(int id, int index) {
  return Value::object({{"questID", std::to_string(id)}, {"index", index}});
}

struct QuestTest : testing::Test {
  // With the main line completed up to a quest.
  void enter(int level, int completed, const Value& quests = Value::object()) {
    const Value log = Value().set("main", Value::object({{"index", completed}}));
    client.enterScene(Value::object({{"level", level}, {"b_questLog", log}, {"b_quest", quests}}));
    client.takeRequests();
  }
  void tapTrace() { client.tapImage("res/icon/guide/quest.png"); }
  bool isOpen(const char* screen) { return client.core().screens.isOpen(screen); }
  // Allows up to 15 seconds of the client's time, since the target may lie at the end of a walk,
  // and 0.4 more for the screen to settle. Where a test expects false, the full time passes first.
  bool opens(const char* screen) {
    const bool opened = client.waitUntil([&] { return isOpen(screen); }, 15);
    client.wait(0.4);
    return opened;
  }

  test::ScriptedClient client;
};

TEST_F(QuestTest, TheDialogueOffersWhatTheQuestsStateAllows) {
  enter(1, 0);
  EXPECT_TRUE(client.findImage("res/icon/guide/elder.png"));
  tapTrace();
  ASSERT_TRUE(opens("NpcPanel"));
  client.saveGallery("NpcPanel");
  // Drops what the walk has sent, so that the check below sees the quest's request alone.
  client.takeRequests();
  client.tapText("(可接受)");
  client.saveGallery("NpcPanelQuest");
  EXPECT_THAT(client.row("金币: "), ElementsAre("金币: ", "1000"));
  EXPECT_THAT(client.row("经验: "), ElementsAre("经验: ", "40"));
  EXPECT_TRUE(client.findImage("res/icon/item/armour1.png"));
  EXPECT_FALSE(client.shows("领取奖励"));
  client.tapText("接受任务");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["takeQuest", "1"])"));

  // The server's answer to the request. It ends the dialogue and starts the story, and the trace
  // moves on only when the story is over.
  client.push("b_quest", "main", accepted(1, 1));
  EXPECT_FALSE(isOpen("NpcPanel"));
  ASSERT_TRUE(opens("StoryPanel"));
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "the walk waits for the story";
  // Space goes down and is not released while the taps carry the story to its end.
  client.engine().keyChanged(Scancode::Space, true);
  while (isOpen("StoryPanel")) client.tap({480, 100});
  ASSERT_TRUE(opens("NpcPanel"));
  client.tapText("(可提交)");
  client.tapText("领取奖励");
  // The walk may have sent requests as well, hence Contains and not ElementsAre.
  EXPECT_THAT(client.takeRequests(), Contains(R"(["completeQuest", "1"])"));
}

// A key picks a person's only quest, then takes its one button, once.
TEST_F(QuestTest, KeysPickTheOnlyQuestAndThenPressItsOneButtonOnce) {
  // A full press: down, up, and one step for the panel to act on it.
  const auto press = [&] {
    client.engine().keyChanged(Scancode::Enter, true);
    client.engine().keyChanged(Scancode::Enter, false);
    client.step();
  };
  // At this point of the story person 103 offers two quests, so Enter must pick neither.
  enter(4, 5);
  client.open("NpcPanel", 103);
  ASSERT_TRUE(client.shows("(可接受)"));
  press();
  EXPECT_FALSE(client.shows("接受任务")) << "two quests to choose from";

  enter(1, 0);
  tapTrace();
  ASSERT_TRUE(opens("NpcPanel"));
  client.takeRequests();
  press();
  EXPECT_TRUE(client.shows("接受任务"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  // The first of these takes the quest. The second comes before any answer of the server and must
  // not send the request again.
  press();
  press();
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["takeQuest", "1"])"));
}

TEST_F(QuestTest, ANewQuestEndsTheDialogueButNotTheOneThatTheTraceOpensForIt) {
  enter(9, 9, Value().set("main", accepted(10, 10)));
  client.open("NpcPanel", 104);
  // A new quest of any line ends an open dialogue, even one that this person has nothing to do
  // with.
  client.push("b_quest", "daily1", accepted(201, 1));
  EXPECT_FALSE(isOpen("NpcPanel")) << "though nobody gives that quest";

  // A count of 1 for dungeon 6 fulfils quest 10, so the trace opens the dialogue by itself. The
  // side quest that arrives next must leave that one open.
  const Value count = Value().set("dungeon", Value().set(6, Value().set("value", 1)));
  client.push("b_quest", "main", accepted(10, 10).set("count", count));
  ASSERT_TRUE(opens("NpcPanel"));
  client.push("b_quest", "side", accepted(101, 1));
  EXPECT_TRUE(isOpen("NpcPanel"));
}

TEST_F(QuestTest, AQuestOutOfReachShowsItsLevelAndLeadsNowhere) {
  // The next main quest needs level 2, so at level 1 the trace has nowhere to lead.
  enter(1, 2);
  tapTrace();
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  client.open("NpcPanel", 102);
  client.tapText("(2级可接)");
  EXPECT_FALSE(client.shows("接受任务") || client.shows("领取奖励"));
  client.open("NpcPanel", 104);
  EXPECT_TRUE(client.shows("你好, 冒险者"));
}

// The smith's workshop and the pharmacist's bounties wait for the last of their errands: before,
// between and during their quests they greet, or offer what they have.
// What a click does is the person's click script alone, before his quests and after them.
TEST_F(QuestTest, AClickRunsThePersonsClickScript) {
  enter(3, 4);
  const auto touch = [&](const char* npc) {
    // Calls the click handler directly, so neither a tap on the map nor a walk takes part.
    client.world().npcLogic.onTouch(npc);
    client.wait(0.5);
  };
  const auto talksOnly = [&](const char* npc) {
    touch(npc);
    EXPECT_TRUE(isOpen("NpcPanel") && client.shows("你好, 冒险者")) << npc;
    EXPECT_FALSE(isOpen("EquipPanel") || isOpen("BHPanel")) << npc;
    // Closed again, so that the next check can't pass on a panel left open by this one.
    client.core().screens.close("NpcPanel");
  };
  talksOnly("102");
  talksOnly("103");

  client.push("level", 20);
  // Naming std::pair in the first element fixes the type for the plain braces after it. With these
  // logs person 102 has no quest left to offer, and a click on him must still do no more than
  // talk.
  for (const auto& [line, index] :
       {std::pair{"main", 18}, {"side", 3}, {"smith", 3}, {"healer", 1}}) {
    client.push("b_questLog", line, Value::object({{"index", index}}));
  }
  EXPECT_TRUE(client.world().npcLogic.getNpcPanelData("102").empty());
  talksOnly("102");
  talksOnly("103");
  touch("106");
  EXPECT_TRUE(isOpen("ExchangePanel")) << "the weapon seller sells";
}

TEST_F(QuestTest, ProgressClosesTheDungeonScreensAndTracesUnlessAPromptIsUp) {
  enter(1, 1, Value().set("main", accepted(2, 2)));
  tapTrace();
  ASSERT_TRUE(opens("DungeonPanel"));
  EXPECT_TRUE(isOpen("DungeonSeriesPanel"));
  client.takeRequests();

  const Value count = Value().set("dungeon", Value().set(1, Value().set("value", 1)));
  // While this prompt is up, progress still closes the dungeon's screens but starts no walk.
  client.core().prompts.newSkill = true;
  client.push("b_quest", "main", accepted(2, 2).set("count", count));
  EXPECT_FALSE(isOpen("DungeonPanel") || isOpen("DungeonSeriesPanel"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  client.core().prompts.newSkill = false;
  // The data is the same as before; now that the prompt is gone, this push sets off the trace.
  client.push("b_quest", "main", accepted(2, 2).set("count", count));
  ASSERT_TRUE(opens("NpcPanel"));
  EXPECT_TRUE(client.shows("(可提交)") && client.findImage("res/icon/guide/smith.png"));
}

// A tap follows the quest and does nothing else: what is open stays open, the story that is being
// told and the dungeon's screens included. These stand over the button, which is pressed through
// them.
TEST_F(QuestTest, ATapFollowsTheNextQuestAndClosesNoScreen) {
  enter(1, 1, Value().set("main", accepted(2, 2)));
  // Presses the button itself, because the screens above it would catch a tap at its place.
  const auto press = [&] {
    static_cast<Button*>(client.core().anchors.find("QuestTrace.questButton"))->press();
  };
  client.open("SevenPanel");
  client.wait(0.5);
  tapTrace();
  EXPECT_TRUE(isOpen("SevenPanel"));
  ASSERT_TRUE(opens("DungeonPanel"));
  EXPECT_TRUE(isOpen("SevenPanel") && isOpen("DungeonSeriesPanel"));

  press();
  EXPECT_TRUE(isOpen("DungeonPanel") && isOpen("DungeonSeriesPanel"));
  client.wait(5);  // For the walk that it queued.
  for (const char* screen : {"DungeonPanel", "DungeonSeriesPanel", "SevenPanel"}) {
    client.core().screens.close(screen);
  }

  client.core().screens.get<StoryPanel>().play("10", {});
  client.wait(0.5);
  ASSERT_TRUE(isOpen("StoryPanel"));
  tapTrace();
  EXPECT_TRUE(opens("DungeonPanel")) << "from the dungeon's keeper, where the player stands";
  EXPECT_TRUE(isOpen("StoryPanel"));
}

TEST_F(QuestTest, TheTraceCrossesTheWorldMapUnlessThatIsClosed) {
  enter(9, 10, Value().set("main", accepted(11, 11)));
  tapTrace();
  ASSERT_TRUE(opens("WorldPanel"));
  client.takeRequests();
  // Closing the map gives up the journey: for the 15 seconds that opens waits, it must not come
  // back, and no request may go out.
  client.tap(*client.core().anchors.find("WorldPanel.fpanel.closeBtn"));
  EXPECT_FALSE(opens("WorldPanel"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  tapTrace();
  ASSERT_TRUE(opens("WorldPanel"));
  // With the 0.4 seconds inside opens, the waits put the first check 3.1 seconds after the map was
  // seen and the second at 3.4. The request to change the map falls between them.
  client.wait(1);
  client.saveGallery("WorldPanel");
  client.wait(1.7);
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  client.wait(0.3);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["changeMap", "2"])"));
  // The player changes scene on the server's word, and the trace then goes on to the person in the
  // new scene.
  client.receive("onChangeScene", Value::object({{"scene", "2"}, {"x", 420}, {"y", 150}}));
  ASSERT_TRUE(opens("NpcPanel"));
  EXPECT_FALSE(isOpen("WorldPanel"));
  EXPECT_TRUE(client.shows("(可提交)"));
}

TEST_F(QuestTest, TurningBackOnTheWorldMapSendsNothing) {
  enter(1, 0);
  client.open("WorldPanel");
  client.tapImage("res/icon/world/fortress.png");
  // Two seconds are too short for the journey to send its request, and the five after turning back
  // are more than a journey needs, so a request still pending would show.
  client.wait(2);
  client.tapImage("res/icon/world/village.png");
  client.wait(5);
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  EXPECT_TRUE(isOpen("WorldPanel"));
}

TEST_F(QuestTest, TheLogListsNoDailyQuestAndTracesItsOwnRow) {
  // Quest 101 belongs under the accepted ones and 201 is a daily quest. With the main line at 12,
  // 赤岩峡谷 is still to be accepted and stands under the other tab.
  enter(10, 12, Value().set("side", accepted(101, 1)).set("daily1", accepted(201, 1)));
  client.open("MissionPanel");
  EXPECT_TRUE(client.shows("黏糊糊的药引:"));
  EXPECT_FALSE(client.shows("清理泥塘") || client.shows("赤岩峡谷:"));
  client.tapText("可接任务");
  EXPECT_THAT(client.row("赤岩峡谷:"),
              ElementsAre("赤岩峡谷:", _, "任务奖励：经验", "1000", "金币", "1600", "自动寻路"));

  // Keeps the new main quest from setting off the trace by itself. The prompt stays up for the tap
  // on 自动寻路, which leads to the dungeon all the same, so it holds back the automatic trace and not
  // the player's own.
  client.core().prompts.newSkill = true;
  client.push("b_quest", "main", accepted(13, 13));
  client.tapText("已接任务");
  client.wait(1.5);  // For the floating text to fade.
  client.wait(2);
  client.saveGallery("MissionPanel");
  client.tapText("自动寻路");
  EXPECT_FALSE(isOpen("MissionPanel"));
  ASSERT_TRUE(opens("DungeonPanel"));
  EXPECT_TRUE(client.shows("史莱姆从泥塘里"))
      << "the side quest's, though a main quest is accepted";
}

TEST_F(QuestTest, AQuestsEventKeepsTheMarkerCurrentWhileItIsAccepted) {
  // Below the level of what the smith asks once the story is over.
  enter(14, 18, Value().set("side", accepted(102, 2)));
  NpcLogic& npcs = client.world().npcLogic;
  EXPECT_EQ(npcs.getNpcQuestStatus("102"), QuestConfig::State::Accepted);
  // Filling the eight slots fulfils the quest. Its entry in b_quest stays untouched, so the status
  // has to follow the equipment.
  for (int slot = 1; slot <= 8; ++slot) client.push("b_equip", slot, Value().set("id", "111"));
  EXPECT_EQ(npcs.getNpcQuestStatus("102"), QuestConfig::State::Submitable);

  // Taken while quest 102 is accepted and listens for its event. If accepting it again added a
  // second listener, the count after the removal would equal this one instead of being one less.
  const size_t listeners = client.core().events.listenerCount();
  client.push("b_quest", "side", accepted(102, 2));
  client.push("b_quest", "side", {});
  EXPECT_EQ(client.core().events.listenerCount(), listeners - 1);
}

TEST_F(QuestTest, DailyQuestsActOnTheSelectedCardOnly) {
  // A count of 1 for dungeon 2, given to the second card alone.
  const Value done = Value().set("dungeon", Value().set(2, Value().set("value", 1)));
  enter(12, 18,
        Value::object({{"daily1", accepted(201, 1).set("color", "2")},
                       {"daily2", accepted(202, 1).set("color", "4").set("count", done)},
                       {"daily3", accepted(206, 2).set("color", "6")}}));
  client.push("dailyQuestNum", 14);
  client.open("DailyQuestPanel");
  // With questOpen at 1 the first box is already open, so 领取 below asks for box 2.
  client.push("questOpen", 1);
  client.push("questScore", 37);
  EXPECT_TRUE(client.shows("37/100") && client.shows("任务寻路"));
  EXPECT_TRUE(client.findImage("res/icon/dailyQuest/woodOpen.png"));
  // This text stands on the card of quest 202, so the tap selects it and the buttons below send
  // that id.
  client.tapText("+15000");
  client.saveGallery("DailyQuestPanel");
  for (const char* button : {"完成任务", "钻石完成", "领取"}) client.tapText(button);
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["completeDailyQuest", "202"])", R"(["completeDailyQuestM", "202"])",
                          R"(["questBox", 2])"));

  // The selected quest disappears, and 任务寻路 must then work for one that is left.
  client.push("b_quest", "daily2", {});
  client.tapText("任务寻路");
  EXPECT_FALSE(isOpen("DailyQuestPanel"));
  EXPECT_TRUE(opens("DungeonPanel"));

  // Replacing the container with an empty one leaves no card, so the buttons have no quest to name
  // in a request.
  client.push("b_quest", Value::object());
  client.open("DailyQuestPanel");
  client.takeRequests();
  client.tapText("钻石完成");
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  EXPECT_TRUE(client.shows("暂无日常任务, 随主线任务推进开启")) << "what the buttons wait for";
  client.saveGallery("DailyQuestPanel-empty");
  EXPECT_FALSE(client.shows("【任务描述】") && client.shows("【优秀】"));
  // An empty list has two explanations: while dailyQuestNum is above 0 the main line has to go on
  // first, and at 0 the day's quests are done.
  client.push("dailyQuestNum", 0);
  EXPECT_TRUE(client.shows("今日日常任务已全部完成"));
  client.push("b_quest", "daily1", accepted(201, 1).set("color", "2"));
  EXPECT_FALSE(client.shows("今日日常任务已全部完成")) << "a card takes the line's place";
  EXPECT_TRUE(client.shows("【优秀】"));
}

}  // namespace
}  // namespace zumel

/*
 * Tests quests, dungeons, vigour, daily quests and score boxes by playing them through a client
 * and reading the record between requests. A fight runs from dungeonEnter, whose last message
 * carries the battle, through a report made by foughtReport to exitBattle; clientExit then takes
 * the player from the result panel back to town, where quest progress is counted. The client is
 * held in an optional so that a test can drop it, restart the server and connect again under the
 * same name.
 */
#include <gmock/gmock.h>

#include "net/rpc/Battle.h"
#include "net/rpc/Dungeon.h"
#include "net/rpc/Equipment.h"
#include "net/rpc/Quest.h"
#include "net/rpc/Training.h"
#include "rules/DailyQuestLogic.h"
#include "rules/DungeonLogic.h"
#include "rules/Party.h"
#include "servers/BattlePilot.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double minute = 60, day = 24 * 60 * minute;

// The fields and containers that the messages change, in order.
std::vector<std::string> changed(const Value::List& messages) {
  std::vector<std::string> names;
  for (const Value& message : messages) {
    if (message.at(0) != "onDataChange") continue;
    // A change to a whole field names it as text, and one inside a container gives a list that
    // starts with the container's name. Names are kept as often as they come, so two changes in
    // the bag give "b_bag" twice.
    names.push_back((message.at(1).isList() ? message.at(1).at(0) : message.at(1)).text());
  }
  return names;
}

struct QuestRulesTest : testing::Test {
  const PlayerRecord& record() { return client->record(); }
  void set(const char* field, const Value& value) {
    client->arrange([&](Player& player) { player.set(field, value); });
    client->takeMessages();
  }
  void fillBag() {
    client->arrange([](Player& player) {
      for (int slot = 1; slot <= player.record().integer("bag_max"); ++slot) {
        player.set("b_bag", slot, Value::object({{"id", "111"}, {"num", 1}}));
      }
    });
    client->takeMessages();
  }
  void wait(double seconds) {
    server.clock().advance(seconds);
    // Moving the clock does not by itself run the server; poll gives it a turn at the new time.
    // What it sends then is dropped, to keep it out of the next answer.
    server.poll();
    client->takeMessages();
  }
  void logInAgain(double secondsLater = 0) {
    // The order matters: the client leaves before the restart, and the time passes before it
    // returns, so secondsLater is spent offline.
    client.reset();
    server.restart();
    server.clock().advance(secondsLater);
    client.emplace(server, "阿风");
  }

  // Gives the battle's id. The player is then on the result panel.
  Value win(const Key& dungeon) {
    // Whatever the quests have given is worn, as a player would; later gifts are the better ones.
    const Value bag = record().get("b_bag");
    for (const auto& [slot, item] : bag.map()) client->call(RPC::equipOn, slot);
    const Value battle = client->call(RPC::dungeonEnter, dungeon.id()).back().at(1);
    wait(minute / 2);
    const Value report = test::foughtReport(battle, client->record().id());
    EXPECT_EQ(report["result"], 1)
        << "dungeon " << dungeon.id() << " at level " << record().level();
    client->call(RPC::exitBattle, report);
    return battle["bfInstID"];
  }
  // win stops at the result panel; the id it gives is what clientExit needs to finish the visit.
  void clear(const Key& dungeon) { client->call(RPC::clientExit, win(dungeon)); }
  void finishFirstQuest() {
    client->call(RPC::takeQuest, "1");
    client->call(RPC::completeQuest, "1");
  }
  // Gives an empty id when the line holds no quest, as after the last one of the day.
  Id dailyQuest(const char* line) { return record().get("b_quest", line)["questID"].text(); }

  const Template& templates = test::sampleContent().templates;
  test::TestServer server;
  std::optional<test::WireClient> client{std::in_place, server, "阿风"};
};

TEST_F(QuestRulesTest, AHandInPaysThenLogsThenRemovesAndOnlyOnce) {
  EXPECT_THAT(client->call(RPC::completeQuest, "1"), IsEmpty());
  for (const char* outOfTurn : {"2", "101", "201", "no such quest"}) {
    EXPECT_THAT(changed(client->call(RPC::takeQuest, outOfTurn)), IsEmpty()) << outOfTurn;
  }
  EXPECT_THAT(changed(client->call(RPC::takeQuest, "1")), ElementsAre("b_quest"));
  // The order is checked too: the rewards come first, and the quest is in the log before it leaves
  // b_quest.
  EXPECT_THAT(changed(client->call(RPC::completeQuest, "1")),
              ElementsAre("exp", "gold", "money", "b_bag", "b_bag", "b_questLog", "b_quest"));
  EXPECT_THAT(client->call(RPC::completeQuest, "1"), IsEmpty());
  EXPECT_THAT(client->call(RPC::takeQuest, "1"), IsEmpty());
}

TEST_F(QuestRulesTest, AFullBagKeepsTheQuestAndTheVigour) {
  client->call(RPC::takeQuest, "1");
  fillBag();
  // The whole record is kept and compared, so neither refusal may change anything, be it the
  // quest, the rewards or the vigour.
  const Value before = record().data();
  EXPECT_EQ(client->call(RPC::completeQuest, "1"), refusal("50"));
  EXPECT_EQ(client->call(RPC::dungeonEnter, "1"), refusal("50"));
  EXPECT_EQ(record().data(), before);
}

TEST_F(QuestRulesTest, ProgressComesBackInTownAndSurvivesQuitting) {
  finishFirstQuest();
  client->call(RPC::takeQuest, "2");
  win(1);
  // The fight is won, but the player is still on the result panel, so the quest is not yet met.
  // Logging in again brings the player to town and the count to 1.
  EXPECT_EQ(client->call(RPC::completeQuest, "2"), refusal("16"));
  logInAgain();
  EXPECT_EQ(record().get("b_quest", "main")["count"]["dungeon"][1]["value"], 1);
  EXPECT_THAT(changed(client->call(RPC::clientExit, win(1))), IsEmpty()) << "it is met already";
}

// The slimes of one fight may be more than the quest still asks for; its text reads the count.
TEST_F(QuestRulesTest, AKillCountStopsAtItsTarget) {
  finishFirstQuest();
  client->call(RPC::takeQuest, "2");
  client->arrange([](Player& player) {
    // Written straight into the record, since takeQuest gives a new character nothing for 101.
    player.set("b_quest", "side", Value::object({{"questID", "101"}, {"index", 1}}));
  });
  const auto slimes = [&] {
    return record().get("b_quest", "side")["count"]["kill"]["101"]["value"].number();
  };
  std::vector<double> counts;
  // Four fights at most, so that a count that stands still fails the test instead of looping for
  // ever.
  while (counts.size() < 4 && slimes() < 5) {
    clear(1);
    counts.push_back(slimes());
  }
  EXPECT_EQ(slimes(), 5) << testing::PrintToString(counts);
}

TEST_F(QuestRulesTest, TheMainLineNeedsNoGrindingAndGivesAPetAndAnUltimate) {
  for (const Row* quest : templates.getTemplateCondition("Quest", {{"set", "main"}})) {
    client->call(RPC::takeQuest, quest->id());
    ASSERT_TRUE(record().get("b_quest").has("main")) << quest->id();
    if (const std::string& route = quest->text("traceReq1"); route == "Panel:open(train)") {
      client->call(RPC::train, "1");
      client->call(RPC::saveTrain);
    } else if (route != "0") {
      // stoi stops at the closing bracket, so a route that ends in "(12)" leads to dungeon 12. A
      // route of "0" asks for nothing before the hand-in.
      clear(std::stoi(route.substr(route.find('(') + 1)));
    }
    client->call(RPC::completeQuest, quest->id());
    ASSERT_EQ(record().get("b_questLog", "main")["index"], quest->integer("index"));
  }
  EXPECT_GE(record().level(), 15);
  EXPECT_EQ(PetLogic::getBattlePet(record(), 1), "1");
  EXPECT_TRUE(record().get("b_ulti").has(1201));
  EXPECT_EQ(record().get("activeUlti"), 1);
}

// Stories and intros are no longer kept, but a character stored while they were still opens and
// plays.
TEST_F(QuestRulesTest, ARecordThatKeptTheStoriesSeenStillOpens) {
  EXPECT_TRUE(record().get("b_seen").isNull());
  client->arrange([](Player& player) {
    player.set("b_seen", "story:1001", true);
    player.set("b_seen", "intro:controls", true);
  });
  logInAgain();
  ASSERT_EQ(record().text("name"), "阿风");
  EXPECT_EQ(record().get("b_seen").size(), 2);
  clear(1);
  EXPECT_TRUE(DungeonLogic(templates, record()).isClear("1"));
}

TEST_F(QuestRulesTest, DungeonsCheckLocksVigourAndTheRightToRaid) {
  set("vip", 1);  // The first chapter's quick clears; the heroes' need more.
  EXPECT_EQ(client->call(RPC::dungeonEnter, "2"), refusal("10"));
  set("level", 9);
  EXPECT_THAT(client->call(RPC::dungeonEnter, "2"), IsEmpty());
  EXPECT_EQ(client->call(RPC::dungeonRaid, "1"), refusal("100"));
  clear(1);
  clear(2);
  clear(1);
  clear(101);
  // Dungeon 1 was cleared again after dungeon 2, and the index must not fall back to 1.
  EXPECT_EQ(record().get("b_dungeon", 1)["index"], 2);
  EXPECT_EQ(client->call(RPC::dungeonRaid, "101"), refusal("301"));

  set("vigor", 5);
  const double gold = record().number("gold");
  // The day's activeness may be pushed after it.
  const Value::List answer = client->call(RPC::dungeonRaid, "1");
  const auto found = std::ranges::find_if(
      answer, [](const Value& message) { return message.at(0) == "onDungeonRaid"; });
  ASSERT_NE(found, answer.end());
  const Value raid = *found;
  EXPECT_EQ(raid.at(0), "onDungeonRaid");
  EXPECT_EQ(record().number("gold"), gold + raid.at(1).at(0)["value"].number());
  EXPECT_EQ(raid.at(1).at(2)["type"], "item");
  // A vigour of 5 pays for one raid, and the second is refused.
  EXPECT_EQ(client->call(RPC::dungeonRaid, "1"), refusal("99"));
}

TEST_F(QuestRulesTest, AskingAgainDuringABattleCostsNoMoreVigour) {
  clear(1);
  client->call(RPC::dungeonEnter, "1");
  EXPECT_THAT(client->call(RPC::dungeonEnter, "1"), IsEmpty());
  EXPECT_THAT(client->call(RPC::dungeonRaid, "1"), IsEmpty());
  // Logging in again drops the open battle, so the next entry is a new one and is paid for.
  logInAgain();
  EXPECT_THAT(changed(client->call(RPC::dungeonEnter, "1")), ElementsAre("vigor"));
}

TEST_F(QuestRulesTest, VigourComesBackOnlineAndOfflineUpToItsLimit) {
  wait(30 * minute);
  const int full = templates.get("VipTable", "vigorMax")->integer("vip0");
  set("vigor", full);
  wait(30 * minute);
  client->call(RPC::dungeonEnter, "1");
  // An entry costs 5 and a point returns each minute: after 1.5 minutes one is back, which makes
  // full - 4. The half minute left over is kept, so with the 1.5 minutes offline two more return,
  // which makes full - 2.
  wait(1.5 * minute);
  EXPECT_EQ(record().get("vigor"), full - 4) << "time spent at the limit earns nothing";
  logInAgain(1.5 * minute);
  EXPECT_EQ(record().get("vigor"), full - 2);
  logInAgain(day);
  EXPECT_EQ(record().get("vigor"), full);
}

TEST_F(QuestRulesTest, DailyQuestsAreDealtPaidAndRenewed) {
  set("level", 10);
  set("vip", 1);
  set("exp", 4500);
  clear(1);
  ASSERT_EQ(dailyQuest("daily1"), "201");
  EXPECT_EQ(client->call(RPC::completeDailyQuest, "201"), refusal("16"));
  EXPECT_EQ(client->call(RPC::completeDailyQuestM, "201"), refusal("7"));
  EXPECT_THAT(client->call(RPC::completeDailyQuestM, "202"), IsEmpty());

  client->call(RPC::dungeonRaid, "1");
  // Daily quests have a request of their own; completeQuest passes over them even when they are
  // met.
  EXPECT_THAT(client->call(RPC::completeQuest, "201"), IsEmpty());
  const double gold = record().number("gold");
  // Worked out before the hand-in, which deals a new quest into the same line, perhaps of another
  // colour.
  const auto reward =
      DailyQuestLogic::getReward(templates, 10, record().get("b_quest", "daily1")["color"]);
  client->call(RPC::completeDailyQuest, "201");
  EXPECT_EQ(record().get("gold"), gold + reward.gold);
  EXPECT_EQ(record().get("questScore"), reward.score);
  EXPECT_EQ(client->call(RPC::completeDailyQuest, "201"), refusal("16")) << "a fresh one was dealt";

  set("money", 190);  // the price of every one that is left, exactly
  // Starts at 1 because one quest has been handed in above. Each call finishes the quest in the
  // line and the next is dealt under the same id, until the line is empty.
  for (int done = 1; done < DailyQuestLogic::maxQuests; ++done) {
    client->call(RPC::completeDailyQuestM, "201");
  }
  EXPECT_EQ(record().get("money"), 0);
  EXPECT_EQ(dailyQuest("daily1"), "");
  wait(day);
  EXPECT_EQ(dailyQuest("daily1"), "201");
  // The number counts the quests that are left, so a new day sets it back to the maximum while the
  // score returns to 0.
  EXPECT_EQ(record().get("dailyQuestNum"), DailyQuestLogic::maxQuests);
  EXPECT_EQ(record().get("questScore"), 0);
}

TEST_F(QuestRulesTest, BoxesOpenInTurnAsTheScoreAllows) {
  set("questScore", 49);
  // Box 2 is passed over without an answer while box 1 is closed. Once box 1 is open its turn has
  // come, and the score of 49 is what refuses it.
  EXPECT_THAT(changed(client->call(RPC::questBox, 2)), IsEmpty());
  EXPECT_THAT(changed(client->call(RPC::questBox, 1)), ElementsAre("b_bag", "gold", "questOpen"));
  EXPECT_EQ(client->call(RPC::questBox, 1), refusal("603"));
  EXPECT_EQ(client->call(RPC::questBox, 2), refusal("408"));
}

}  // namespace
}  // namespace zumel

/*
 * Checks which quests, dungeons and daily rewards a player is offered, and how far the next level
 * is. Quests are filtered by level, predecessor, scripted conditions and the place reached in
 * their line; the other rules read small tables of their own. The records change step by step
 * within a test, so the order of the statements is part of each case.
 */
#include "rules/QuestLogic.h"

#include <gmock/gmock.h>

#include <limits>

#include "rules/LevelProgress.h"

#include "rules/DailyQuestLogic.h"
#include "rules/DungeonLogic.h"
#include "rules/PlayerRecord.h"
#include "rules/Vocabulary.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::ElementsAre;

struct QuestLogicTest : testing::Test {
  // Quest conditions such as Pet:hasPet() are script calls, so their vocabulary has to be in place
  // before a test asks about a quest.
  QuestLogicTest() { defineVocabulary(scripts, tables); }

  void accept(const char* set, const char* id) {
    player.set("b_quest", set, Value::object({{"questID", id}}));
  }
  // Empties the line's running quest and records the index reached, so the line goes on with index
  // + 1.
  void complete(const char* set, int index) {
    player.set("b_quest", set, {});
    player.set("b_questLog", set, Value::object({{"index", index}}));
  }
  Id next() const { return quests.getNextQuest() ? quests.getNextQuest()->id() : "none"; }

  test::TestTables tables{
      {{"Quest",
        R"csv(id,set,index,type,level,pre,acceptNpc,submitNpc,acceptReq2,submitReq3,submitPreText1,submitText1
1,main,1,1,1,0,7,8
2,main,2,1,5,1,8,8,0,Pet:hasPet(),已有,Player:get(level)
11,side,1,2,1,1,7,7
12,side,2,2,1,11,7,7,Skill:hasUlti()
21,daily,1,4,1
22,daily,2,4,1
)csv"}}};
  ScriptEngine scripts;
  PlayerRecord player{Value::object({{"level", 1}})};
  QuestLogic quests{tables, scripts, player};
};

TEST_F(QuestLogicTest, TheTracePrefersTheMainLineAndNeverTakesADailyQuest) {
  accept("daily", "21");
  // The accepted daily quest is passed over for an open one of the main line.
  EXPECT_EQ(next(), "1");
  complete("daily", 1);
  complete("main", 1);
  EXPECT_EQ(next(), "11");
  complete("side", 1);
  // Quest 2 needs level 5 and quest 12 an ultimate, and the player has neither.
  EXPECT_EQ(next(), "2") << "out of reach, but all that is left";
  accept("side", "12");
  // An accepted side quest comes before a main quest that is not accepted yet.
  EXPECT_EQ(next(), "12");
  accept("main", "2");
  EXPECT_EQ(next(), "2");
  complete("main", 2);
  complete("side", 2);
  // Daily quest 22 is still open but does not count.
  EXPECT_EQ(next(), "none");
}

TEST_F(QuestLogicTest, OffersFollowLevelPredecessorConditionsAndTheLine) {
  EXPECT_THAT(quests.getNpcQuestsAcceptable(7), ElementsAre("1"));
  accept("main", "1");
  EXPECT_THAT(quests.getNpcQuestsAcceptable(7), ElementsAre());
  EXPECT_THAT(quests.getNpcQuestsAccepted(7), ElementsAre("1"));
  EXPECT_THAT(quests.getNpcQuestsSubmitable(8), ElementsAre("1"));
  // isAccepted is already true for 2 because its line has a quest running; isRealAccepted asks for
  // that very quest.
  EXPECT_TRUE(quests.isAccepted(2));
  EXPECT_FALSE(quests.isRealAccepted(2));

  complete("main", 1);
  // Quest 2 is held back by its level, and 22 by its place behind 21.
  EXPECT_THAT(quests.getQuestsAcceptable(), ElementsAre("11", "21"));
  player.set("level", 5);
  complete("side", 1);
  EXPECT_THAT(quests.getQuestsAcceptable(), ElementsAre("2", "21"));
  player.set("b_ulti", 1, Value::object());
  // The ultimate meets the condition of quest 12, which level and predecessor already allowed.
  EXPECT_THAT(quests.getQuestsAcceptable(), ElementsAre("2", "12", "21"));
}

TEST_F(QuestLogicTest, HandInConditionsAndText) {
  // Nothing has been accepted here: the question is about the conditions alone, and quest 1 has
  // none.
  EXPECT_TRUE(quests.isSubmitable(1));
  EXPECT_FALSE(quests.isSubmitable(2));
  player.set("b_pet", 1, Value::object());
  EXPECT_TRUE(quests.isSubmitable(2));
  EXPECT_EQ(quests.getSciptSubmitText(1), "");
  // The fixed text followed by the result of the script, here the player's level 1.
  EXPECT_EQ(quests.getSciptSubmitText(2), "已有1");

  const test::LogCapture missingRow;
  EXPECT_FALSE(quests.isAccepted(9) || quests.isCompleted(9) || quests.isAcceptable(9) ||
               quests.isSubmitable(9));
}

TEST(DungeonLogicTest, DungeonsUnlockInTurnAcrossGaps) {
  const test::TestTables tables(
      {{"DungeonSet", "id,d1,d2,d3,d4,d5\n1,5,6,0,7,8"},
       {"Dungeon", "id,set,level,vigor\n5,1,1,5\n6,1,3,6\n7,1,3\n8,1,4\n9,1,1"}});
  PlayerRecord player(Value::object({{"level", 3}, {"vigor", 5}}));
  const DungeonLogic dungeons(tables, player);
  const auto unlockedAfter = [&](int cleared) {
    // With 0 the record gets no entry at all, which covers a player who has never been in a
    // dungeon.
    if (cleared) player.set("b_dungeon", 1, Value::object({{"index", cleared}}));
    std::string ids;
    for (const auto& entry : dungeons.getEntries(1)) ids += entry.unlocked ? entry.id : "-";
    return ids;
  };
  EXPECT_EQ(unlockedAfter(0), "5---");
  EXPECT_EQ(unlockedAfter(1), "56--");
  // The 0 in d3 is passed over, so dungeon 7 in d4 comes after dungeon 6.
  EXPECT_EQ(unlockedAfter(2), "567-");
  EXPECT_EQ(unlockedAfter(4), "567-") << "the last needs another level";
  EXPECT_FALSE(dungeons.isClear(9)) << "its set does not list it";
  // Having exactly the vigor needed is enough.
  EXPECT_TRUE(dungeons.checkVigor(5));
  EXPECT_FALSE(dungeons.checkVigor(6));
}

TEST(DailyQuestLogicTest, PaysByGradeAndTierOfLevels) {
  const test::TestTables tables{{{"MaxValue", "id,playerExp\n10,1000\n20,9100"}}};
  const struct {
    int level, grade, exp, gold, score;
  } cases[] = {{9, 2, 5, 0, 1},         {10, 2, 5, 10000, 1},  {11, 4, 69, 15000, 3},
               {19, 6, 110, 24000, 10}, {20, 3, 55, 24000, 2}, {20, 7, 0, 0, 0}};
  for (const auto& [level, grade, exp, gold, score] : cases) {
    const auto reward = DailyQuestLogic::getReward(tables, level, grade);
    EXPECT_THAT(reward, testing::FieldsAre(exp, gold, score)) << level << ", " << grade;
  }
}

TEST(LevelProgressTest, CountsFromTheLevelReachedAndStopsAtTheTop) {
  const test::TestTables tables{{{"MaxValue", "id,playerExp\n1,0\n2,100\n3,300"}}};
  const auto progress = [&](const Value& level, int exp) {
    return levelProgress(tables, PlayerRecord(Value::object({{"level", level}, {"exp", exp}})));
  };
  ASSERT_TRUE(progress(2, 150));
  // Level 2 starts at 100 and level 3 at 300, so 150 is 50 of 200.
  EXPECT_EQ(progress(2, 150)->gained, 50);
  EXPECT_EQ(progress(2, 150)->needed, 200);
  EXPECT_FALSE(progress(3, 300)) << "the top level has no next";
  // Adding one to this level would overflow an int.
  EXPECT_FALSE(progress(std::numeric_limits<int>::max(), 0)) << "nor has a damaged one";
}

}  // namespace
}  // namespace zumel

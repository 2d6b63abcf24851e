/*
 * Checks the guide's progress, the rewards for records and goals, and the learning and loading of
 * skills, by sending requests from one client and reading its record. The fixture's set writes a
 * field on the server and drops the resulting messages, so a test can jump to the level or points
 * it needs. Requests within a test depend on the state left by the earlier ones.
 */
#include <gmock/gmock.h>

#include "net/rpc/Guide.h"
#include "net/rpc/Skill.h"
#include "rules/LearnSkillLogic.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using test::refusal;
using testing::ElementsAre;

struct GuideRules : testing::Test {
  void set(const char* field, const Value& value) {
    client.arrange([&](server::Player& player) { player.set(field, value); });
    client.takeMessages();
  }
  // Gives the three buttons in order, with an empty string for a free one.
  auto loaded() {
    return LearnSkillLogic::getActiveSkillListByData(client.record().get("b_activeSkill"));
  }

  test::TestServer server;
  test::WireClient client{server, "ming"};
};

TEST_F(GuideRules, ALinesProgressNeverGoesBack) {
  // 1 lies behind the 2 already reached and 999 is not accepted either, so the index stays at 2.
  for (const char* step : {"2", "1", "999"}) client.call(RPC::guide, step);
  EXPECT_EQ(client.record().get("b_guide"), Value().set("start", Value().set("index", 2)));
}

TEST_F(GuideRules, RecordsPayOnceAndTheBoxOnlyAfterThemAll) {
  EXPECT_EQ(client.call(RPC::getRecordReward, 1), refusal("601"));
  set("level", 2);
  client.call(RPC::getRecordReward, 1);
  EXPECT_EQ(client.record().get("b_bag", 1)["id"], "951");
  // Slot 1 has just been paid, and 0 and 5 lie outside the four records; all get the same code.
  for (const int slot : {1, 0, 5}) {
    EXPECT_EQ(client.call(RPC::getRecordReward, slot), refusal("603")) << slot;
  }
  EXPECT_EQ(client.call(RPC::getGoalReward), refusal("602"));

  // Copies one real claim into all four places, which spares the test from meeting the other three
  // records.
  const Value claim = client.record().get("b_goal", 1);
  set("b_goal", Value().set(1, claim).set(2, claim).set(3, claim).set(4, claim));
  const Value::List pushes = client.call(RPC::getGoalReward);
  // Guards the indexing from the end below. The claims are emptied before the goal level rises.
  ASSERT_GE(pushes.size(), 3);
  EXPECT_EQ(pushes.end()[-2].at(1), "b_goal");
  EXPECT_EQ(pushes.end()[-2].at(2).size(), 0);
  EXPECT_EQ(pushes.back(), Value::array({"onDataChange", "goalLevel", 2}));

  for (const int atOrPastTheEnd : {5, 6}) {
    set("goalLevel", atOrPastTheEnd);
    EXPECT_EQ(client.call(RPC::getGoalReward), refusal("603"));
  }
}

TEST_F(GuideRules, ASkillNeedsItsLevelAndItsPoints) {
  EXPECT_EQ(client.call(RPC::advanceSkill, 1), refusal("503"));
  EXPECT_EQ(client.call(RPC::advanceSkill, 2), refusal("10"));
  EXPECT_EQ(client.call(RPC::loadSkill, "1102"), refusal("505"));
  set("level", 2);
  EXPECT_EQ(client.call(RPC::advanceSkill, 2), refusal("502"));

  set("skillMoney", 1000);
  // None of these numbers stands for a skill, so no points may be spent.
  for (const int noSkill : {0, 14, 16}) client.call(RPC::advanceSkill, noSkill);
  EXPECT_EQ(client.record().number("skillMoney"), 1000);
  set("skillMoney", 19);
  EXPECT_EQ(client.call(RPC::advanceSkill, 13), refusal("502")) << "one short";
  set("skillMoney", 20);
  client.call(RPC::advanceSkill, 13);  // The first of the loaded ones.
  EXPECT_EQ(client.record().get("b_skill", 1101)["level"], 2);
  EXPECT_EQ(client.record().number("skillMoney"), 0);
}

TEST_F(GuideRules, ALoadedSkillTakesAFreeButtonOrThatOfTheMostBasicOne) {
  set("level", 8);
  set("skillMoney", 1000);
  const auto learn = [&](int slot) {
    client.call(RPC::advanceSkill, slot);
    client.call(RPC::loadSkill, 1100 + slot);
  };
  // Loading 1102 a second time must not put it on another button.
  for (const int slot : {2, 2}) learn(slot);
  EXPECT_THAT(loaded(), ElementsAre("1101", "1102", ""));
  for (const int slot : {3, 4, 5}) learn(slot);
  // 1103 took the last free button; then 1104 replaced 1101 and 1105 replaced 1102, the lowest one
  // loaded each time.
  EXPECT_THAT(loaded(), ElementsAre("1104", "1105", "1103"));

  EXPECT_THAT(client.call(RPC::unloadSkill, "1101"), testing::IsEmpty()) << "it is not loaded";
  EXPECT_EQ(client.call(RPC::unloadSkill, "1105").back(), Value::array({"onUnloadSkill", "1105"}));
  EXPECT_THAT(loaded(), ElementsAre("1104", "", "1103"));
  learn(1);
  // A freed button in the middle is used before any loaded skill is replaced.
  EXPECT_THAT(loaded(), ElementsAre("1104", "1101", "1103"));
}

}  // namespace
}  // namespace zumel

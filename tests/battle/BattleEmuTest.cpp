/*
 * Builds battle messages out of player records and the shared sample content, and checks who ends
 * up on which side, with what skills and where. A test fills the map of players first and then
 * calls build, whose lookup finds them by id. The random source is seeded alike for every test, so
 * even the checks on random waves repeat exactly.
 */
#include "battle/BattleEmu.h"

#include <gmock/gmock.h>

#include <set>

#include "base/Random.h"
#include "rules/PlayerRecord.h"
#include "support/Fixtures.h"

namespace zumel::battle {
namespace {

using testing::ElementsAre;

class BattleEmuTest : public testing::Test {
 protected:
  PlayerRecord& addPlayer(const Id& id, int level) {
    return players[id] = PlayerRecord(
               Value::object({{"id", id}, {"name", "p" + id}, {"job", 1}, {"level", level}}));
  }

  // An id without a record makes the lookup give null, which is how a test presents an absent
  // player.
  std::optional<Value> build(const RawBattleFieldData& request) {
    return emu.getBattleFieldData(
        7, request, [this](const Id& id) { return players.contains(id) ? &players[id] : nullptr; });
  }

  IdMap<PlayerRecord> players;
  // Must stay above the emulator, which is constructed from it: members are initialised in the
  // order of their declaration.
  Random random{1};
  BattleEmu emu{test::sampleContent(), random};
};

TEST_F(BattleEmuTest, RequestNamesEveryoneOnce) {
  // The number 3 and the text "3" are one id. Repeats are dropped and the order of first mention
  // is kept: 5, 3, 5, 3, 9 becomes 5, 3, 9.
  const auto request = getRawBattleFieldData(5, {3, "5"}, {"3", 9});
  EXPECT_THAT(request.charList, ElementsAre("5", "3", "9"));
  EXPECT_FALSE(request.isSolo);
  EXPECT_TRUE(getRawBattleFieldData(5, {5}).isSolo);
}

TEST_F(BattleEmuTest, SendsThePartyAgainstAWave) {
  PlayerRecord& player = addPlayer("1", 4);
  player.set("b_activeSkill", "skill2", "1102");
  player.set("b_battlePet", 2, Value::object({{"id", 3}}));
  const Value data = build(getRawBattleFieldData(1)).value();
  EXPECT_EQ(data["eid"], Value("test"));
  EXPECT_EQ(data["level"], Value(4));

  const Value& hero = data["team"]["1"]["charList"].at(0);
  EXPECT_EQ(hero["skillList"], Value::array({"1001", "1010", "1102"}));
  EXPECT_EQ(hero["property"].size(), 67u);
  EXPECT_GT(hero["property"][110].number(), 0);
  EXPECT_EQ(hero["property"][110], hero["property"][111]);
  EXPECT_EQ(hero["pets"].at(0)["pid"], Value("3"));
  EXPECT_EQ(hero["pets"].at(0)["masterID"], hero["aid"]);
  EXPECT_LT(hero["pets"].at(0)["posx"].number(), hero["posx"].number());
}

TEST_F(BattleEmuTest, ChallengerStandsAloneAndAbsentPlayersAreLeftOut) {
  for (const char* id : {"1", "2", "3"}) addPlayer(id, 9);
  // Player 8 has no record, so of 2, 8 and 3 two remain to face player 1.
  const Value data = build(getRawBattleFieldData(1, {2}, {8, 3}, true)).value();
  EXPECT_EQ(data["bfTempID"], Value("2"));
  EXPECT_FALSE(data.has("eid") || data["team"]["2"].has("enemies"));
  EXPECT_EQ(data["team"]["1"]["charList"].size(), 1u);
  ASSERT_EQ(data["team"]["2"]["charList"].size(), 2u);
  EXPECT_EQ(data["team"]["2"]["charList"].at(1)["dir"], Value(-1));
}

TEST_F(BattleEmuTest, FillsAWaveUpAroundItsSlots) {
  const Row& field = *test::sampleContent().templates.get("BattleField", 1);
  // Fifty waves are enough for this seed to show both sizes and all three fillers. The sets are
  // sorted, so the matchers can list their values in ascending order.
  std::set<size_t> sizes;
  std::set<Id> fillers;
  for (int i = 0; i < 50; ++i) {
    const Value::List enemies = emu.getEnemies({"test"}).value().enemies;
    sizes.insert(enemies.size());
    EXPECT_EQ(enemies[2]["id"], Value("9001"));
    fillers.insert(enemies.back()["id"].text());
    for (const Value& enemy : enemies) {
      EXPECT_NEAR(enemy["posx"].number(), field.number("pos" + enemy["pos"].text()), 100);
    }
  }
  EXPECT_THAT(sizes, ElementsAre(5, 6));
  EXPECT_THAT(fillers, ElementsAre("201", "301", "401"));
}

TEST_F(BattleEmuTest, NoWaveIsNoBattle) {
  const test::LogCapture log;
  EXPECT_FALSE(build({.charList = {"1"}, .enemyList = "none"}));
}

}  // namespace
}  // namespace zumel::battle

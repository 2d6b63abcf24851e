/*
 * Runs short script texts through one ScriptEngine, over three small tables and one player record,
 * and checks what comes out: the value a text returns, the info it leaves behind, and the
 * sentences or sums that ScriptFormatter makes of that info. Most cases are pairs of text and
 * expected value, and a mismatch prints the text it belongs to. The record is a member of the
 * fixture, so a test can change it between two rounds of cases and see the same script give
 * another answer.
 */
#include <gmock/gmock.h>

#include "rules/PlayerRecord.h"
#include "rules/Vocabulary.h"
#include "rules/script/ScriptFormatter.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

Value atLevel(int level) { return Value::object({{"level", level}}); }

struct ScriptTest : testing::Test {
  ScriptTest() {
    defineVocabulary(engine, tables);
    // Hands the parsed arguments back as the result, which lets a case see exactly how its text
    // was split.
    engine.define("Echo:all", [](const ScriptCall& call) { return call.arguments; });
  }

  // "extra" is used where a call's parentheses are empty: Echo:all() gives ["extra"], but
  // Echo:all(a) gives ["a"], and a single blank between the parentheses gives an empty list.
  ScriptResult run(std::string_view text) { return engine.exec(text, {player, "1"}, {"extra"}); }

  void expect(std::initializer_list<std::pair<const char*, Value>> cases) {
    for (const auto& [text, value] : cases) EXPECT_EQ(run(text).ret, value) << text;
  }

  test::TestTables tables{{{"Quest", "id,set,index,name\n1,main,1,启程\n2,main,2,归来"},
                           {"Dungeon", "id,set,name\n7,1,林地"},
                           {"DungeonSet", "id,d1\n1,7"}}};
  ScriptEngine engine;
  PlayerRecord player{Value::object({{"level", 12}, {"job", 2}, {"title", ""}})};
};

TEST_F(ScriptTest, ReadsArgumentLists) {
  // An empty argument is kept between two others and dropped at either end, so ",a,,b," becomes a,
  // "" and b. A nested call that yields nothing leaves no gap: in the last case only the false of
  // notEmpty remains.
  expect({
      {" plain text ", " plain text "},
      {" Echo : all ( a , b ) tail", Value::array({"a", "b"})},
      {"Echo:all(a", Value::array({"a"})},
      {"Echo:all()", Value::array({"extra"})},
      {"Echo:all( )", Value::array()},
      {"Echo:all(,a,,b,)", Value::array({"a", "", "b"})},
      {"Echo:all(12:30, a(b, c), d)", Value::array({"12:30", "a(b,c)", "d"})},
      {"Echo:all(String:format(a, String:format(b, c), String:format()), d)",
       Value::array({"abcextra", "d"})},
      {"Echo:all(Player:set(k, v), Player:notEmpty(title))", Value::array({false})},
  });
}

TEST_F(ScriptTest, ASequenceStopsAtNothingOrFalse) {
  // A sequence gives true or false, not its last value. The empty title does not stop it, and
  // empty steps between semicolons are passed over. A semicolon divides even inside parentheses,
  // hence true and not a list for the fourth case.
  expect({
      {";Player:get(level)", true},
      {"Equip:maxSLevel();;Player:get(title)", true},
      {"Pet:hasPet(); a", false},
      {"Echo:all(a; b)", true},
  });
  // The first update returns nothing, so the second is not reached and the info holds the
  // arguments of the first alone.
  const ScriptResult stopped = run("Player:update(exp, 5); Player:update(gold, 7)");
  EXPECT_EQ(stopped.ret, false);
  EXPECT_THAT(stopped.info, testing::ElementsAre("exp", "5"));
}

TEST_F(ScriptTest, AnUnknownFunctionGivesNothing) {
  const test::LogCapture log;
  expect({{"Gem:any()", {}}, {"format(a)", {}}, {"String:format(a, Quest:no(), b)", "ab"}});
  EXPECT_TRUE(log.contains("Gem:any"));
  // The search goes into nested arguments, and passes the known calls around the unknown one.
  EXPECT_EQ(engine.findUnknownCall("Pet:hasPet(); Echo:all(Pet:no())"), "Pet:no");
  EXPECT_EQ(engine.findUnknownCall("Echo:all(Pet:hasPet())"), std::nullopt);
}

TEST_F(ScriptTest, ComparesAndExplainsItself) {
  // Operands that are numbers compare as numbers: 5 equals 5.0, and 9 is below 10 although "9"
  // sorts after "10" as text. An operator outside the known set, such as ==, gives nothing, which
  // is not the same as false.
  expect({{"Common:compare(5, =, 5.0)", true},
          {"Common:compare(x, =, y)", true},
          {"Common:compare(x, <, 1)", false},
          {"Common:compare(9, <, 10)", true},
          {"Common:compare(9, >, 9)", false},
          {"Common:compare(9, <=, 9)", true},
          {"Common:compare(1, ==, 1)", {}}});
  const ScriptResult result = run("Common:compare(Player:get(level), >=, 10)");
  EXPECT_EQ(result.ret, true);
  EXPECT_EQ(ScriptFormatter::format(result.info), "角色等级不低于10");
  EXPECT_EQ(ScriptFormatter::format(run("Quest:isComplete(2)").info), "完成任务归来");
  EXPECT_EQ(ScriptFormatter::format(run("Dungeon:clear(7)").info), "通关林地");
}

TEST_F(ScriptTest, DescribesRewardsColumnByColumn) {
  // The fixture's job is 2, so addJob picks its second pair, 201 and 2. The sum for exp is 100 +
  // 50: the guarded update stops at hasPet, and "lots" is no number.
  const std::vector results = {run("Item:addJob(101, 1, 201, 2, 301, 3)"),
                               run("Pet:hasPet(); Player:update(exp, 1)"),
                               run("Player:update(exp, 100)"),
                               run("Quest:update(exp, 50)"),
                               run("Player:update(exp, lots)"),
                               run("Drop:item(5, 1)")};
  EXPECT_EQ(ScriptFormatter::getValue(results, "exp"), 150);
  EXPECT_THAT(ScriptFormatter::getSubmitItemDataList(results),
              testing::ElementsAre(Value::object({{"type", "item"}, {"id", "201"}, {"num", 2}})));
}

TEST_F(ScriptTest, ReadsTheRecord) {
  const Value twoGems = Value::object({{"gems", Value::object({{"1", 5}, {"2", 6}})}});
  // Slots 2 to 9 each get their own number as level, which makes 9 the highest, and slot 1 stays
  // empty to keep equipAll false.
  for (int slot = 2; slot <= 9; ++slot) player.set("b_equip", slot, atLevel(slot));
  player.set("b_petEquip", 51, twoGems);
  // maxTLevel adds the levels up: 2 + 3 + 4 = 9.
  player.set("b_holywar", Value::object({{"1", 2}, {"2", 3}, {"3", 4}}));
  // Two skills reach level 2 but only one reaches 3, so asking for two skills succeeds at 2 and
  // fails at 3.
  player.set("b_skill", Value::object({{"1", atLevel(3)}, {"2", atLevel(2)}}));
  player.set("b_trainp", 1, Value::object({{"210", 0}}));
  player.set("dailyQuestNum", 20);
  expect({{"Equip:equipAll()", false},
          {"Equip:maxSLevel()", 9},
          {"Equip:gemNum()", 2},
          {"Holywar:maxTLevel()", 9},
          {"Skill:skillNumLevel(2, 2)", true},
          {"Skill:skillNumLevel(2, 3)", false},
          {"Train:isUsed()", false},
          {"Quest:dailyOnce()", false},
          {"Quest:get(index)", 0},
          {"Player:notEmpty(absent)", true},
          {"Template:get(Quest, 2, name)", "归来"},
          {"Date:time(hour|12, min|, wday)", Value::object({{"hour", 12}})}});

  // Level 0 is enough, since equipAll asks whether the slot is filled.
  player.set("b_equip", 1, atLevel(0));
  player.set("b_trainp", 1, Value::object({{"210", 4}}));
  player.set("dailyQuestNum", 19);
  const Value kills = Value().set("kill", Value().set(3, Value().set("value", 4)));
  player.set("b_quest", "main", Value::object({{"index", 1}, {"count", kills}}));
  expect({{"Equip:equipAll()", true},
          {"Train:isUsed()", true},
          {"Quest:dailyOnce()", true},
          {"Quest:get(index)", 1},
          {"Quest:getCount(kill, 3)", 4},
          {"Quest:getCount(kill, 4)", 0}});
}

}  // namespace
}  // namespace zumel

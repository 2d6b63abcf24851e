#include "data/Content.h"

#include <gmock/gmock.h>

#include "base/Amf3.h"
#include "content/Tables.h"
#include "data/BattleObjUtil.h"
#include "data/Compression.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Id> ids(const Template::Rows& rows) {
  std::vector<Id> result;
  for (const Row* row : rows) result.push_back(row->id());
  return result;
}

struct TemplateTest : testing::Test {
  test::TestTables tables{{{"Npc", "id,mapId,name\n10,3,O'Neil\n2,3,Ann\n1,0,Bo"}}};
};

TEST_F(TemplateTest, GivesTheSameRowHoweverItIsAskedFor) {
  const Row* row = tables.get("Npc", 10);
  EXPECT_EQ(tables.get("Npc", "10"), row);
  EXPECT_THAT(ids(tables.getTemplate("Npc")), ElementsAre("1", "2", "10"));
  EXPECT_EQ(tables.getTemplate("Npc").back(), row);
  EXPECT_THAT(ids(tables.getTemplateCondition("Npc", {{"mapId", 3}})), ElementsAre("2", "10"));
  EXPECT_FALSE(tables.get("Npc", 1)->has("mapId"));
  EXPECT_FALSE(tables.find("Npc", 4));
}

TEST_F(TemplateTest, NeitherValuesNorNamesCanChangeAStatement) {
  EXPECT_THAT(ids(tables.getTemplateCondition("Npc", {{"name", "O'Neil"}})), ElementsAre("10"));
  EXPECT_FALSE(tables.find("Npc", "' OR '1'='1"));

  const test::LogCapture log;
  EXPECT_THAT(tables.getTemplate("sqlite_master"), ElementsAre());
  EXPECT_THAT(tables.getTemplateCondition("Npc", {{"1 OR name", "x"}}), ElementsAre());
  EXPECT_EQ(log.text(), "missing table: sqlite_master\nmissing column: Npc.1 OR name\n");
}

TEST(Content, NamesWhatKeepsItFromOpening) {
  const test::TempDir dir;
  const auto failsWith = [&](const char* words) {
    EXPECT_THAT([&] { Content{dir.path() / "c"}; }, ThrowsMessage<StartupError>(HasSubstr(words)));
  };
  failsWith("no content folder");
  dir.write("c/other", "");
  failsWith("no zumel.db");
  dir.write("c/zumel.db", std::string(200, 'x'));
  failsWith("cannot read the database");
  dir.write("c/zumel.db", "");
  failsWith("no tables");
  dir.write("c/zumel.db", content::makeDatabase({{"Npc", "id\n1"}}));
  failsWith("no resTemp.wuj");

  const std::string index = deflateBytes(amf3::encode(Value::object({{"temp", "?"}})));
  for (const std::string& damaged : {{},
                                     index.substr(0, index.size() - 3),
                                     deflateBytes("\x09"),
                                     deflateBytes(std::string(70 << 20, '\0'))}) {
    dir.write("c/resTemp.wuj", damaged);
    failsWith("damaged resource index");
  }
}

TEST(ResLogic, ACharacterHoldsItsWeaponOrElseThatOfItsJob) {
  const test::TestTables tables(
      {{"Equip", "id,res\n7,axe\n8,0"}, {"BattleClass", "id,wRes\n1,stick"}});
  const BattleRes index{Value()};
  const auto weapon = [&](const Value& item) {
    return ResLogic(tables, index)
        .getWeaponRoot(Value::object({{"job", 1}, {"b_equip", Value().set(1, item)}}));
  };
  EXPECT_EQ(weapon(Value::object({{"id", 7}})), "axe");
  EXPECT_EQ(weapon(Value::object({{"id", 8}})), "stick");
  EXPECT_EQ(weapon({}), "stick");
}

TEST(BattleRes, KeysDropFourCharactersOrFiveBeforeAnO) {
  EXPECT_EQ(BattleObjUtil::getKey("res/a/run.swf"), "res/a/run");
  EXPECT_EQ(BattleObjUtil::getKey("res/a/run.info"), "res/a/run");
  EXPECT_EQ(BattleObjUtil::getKey("o"), "");
}

}  // namespace
}  // namespace zumel

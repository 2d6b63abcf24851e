/*
 * Opens content folders and tables built for each test and checks lookups on three levels: rows
 * from the database, animation records and folder configs from the resource index, and the weapon
 * root that draws on the tables. A folder that cannot be used raises a StartupError, either on
 * opening or, where reading the index was put off, once it is read. A lookup that misses gives
 * null or an empty list, and where it leaves a line in the log the tests compare that log in full.
 */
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
  // The rows are given as 10, 2, 1 and come back in the order of their numbers; ordering the ids
  // as text would put 10 before 2.
  EXPECT_THAT(ids(tables.getTemplate("Npc")), ElementsAre("1", "2", "10"));
  EXPECT_EQ(tables.getTemplate("Npc").back(), row);
  EXPECT_THAT(ids(tables.getTemplateCondition("Npc", {{"mapId", 3}})), ElementsAre("2", "10"));
  // A cell of 0 counts as absent.
  EXPECT_FALSE(tables.get("Npc", 1)->has("mapId"));
  EXPECT_FALSE(tables.find("Npc", 4));
}

TEST_F(TemplateTest, NeitherValuesNorNamesCanChangeAStatement) {
  EXPECT_THAT(ids(tables.getTemplateCondition("Npc", {{"name", "O'Neil"}})), ElementsAre("10"));
  EXPECT_FALSE(tables.find("Npc", "' OR '1'='1"));

  // SQL cannot bind the name of a table or column as a parameter, so an unknown name has to be
  // turned down by itself. SQLite does have a sqlite_master, but it is not one of the content's
  // tables.
  const test::LogCapture log;
  EXPECT_THAT(tables.getTemplate("sqlite_master"), ElementsAre());
  EXPECT_THAT(tables.getTemplateCondition("Npc", {{"1 OR name", "x"}}), ElementsAre());
  EXPECT_EQ(log.text(), "missing table: sqlite_master\nmissing column: Npc.1 OR name\n");
}

// Each write supplies just what the failure before it complained of, so that the next fault comes
// to light; the steps only work in this order.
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
  // Neither a stream with its end cut off nor one that inflates to something incomplete may pass
  // for an index. The 70 << 20 zeros, 73,400,320 bytes, deflate to a small file and are refused
  // too.
  for (const std::string& damaged : {{},
                                     index.substr(0, index.size() - 3),
                                     deflateBytes("\x09"),
                                     deflateBytes(std::string(70 << 20, '\0'))}) {
    dir.write("c/resTemp.wuj", damaged);
    failsWith("damaged resource index");
  }
}

TEST(Content, AWindowCanOpenBeforeTheIndexIsReadAndStillHearsOfADamagedOne) {
  const test::TempDir dir;
  dir.write("c/zumel.db", content::makeDatabase({{"Npc", "id\n1"}}));
  const auto index = [&] { return Content(dir.path() / "c", Content::Reading::allButIndex); };
  const auto failsWith = [](const Content& content, const char* words) {
    EXPECT_THAT([&] { content.readIndex(); }, ThrowsMessage<StartupError>(HasSubstr(words)));
  };
  // Opening succeeds with no index file at all. The temporary Content lives until this call ends,
  // so readIndex() runs on a live object.
  failsWith(index(), "no resTemp.wuj");
  dir.write("c/resTemp.wuj", deflateBytes("\x09"));
  const Content damaged = index();
  EXPECT_TRUE(damaged.templates.find("Npc", 1));
  failsWith(damaged, "damaged resource index");

  const Value folder = Value::object({{"stand", Value::object({{"body", "s.png"}})}});
  dir.write("c/resTemp.wuj",
            deflateBytes(amf3::encode(Value::object(
                {{"temp", Value::Map{}}, {"xml", Value::object({{"../f/config.xml", folder}})}}))));
  const Content sound = index();
  // Whatever asks for a figure first reads the index.
  ASSERT_TRUE(sound.resLogic().getResPack("f/").resConfig);
  EXPECT_EQ(sound.battleRes().getConfig("f/")->find("stand")->body, "s.png");
}

TEST(ResLogic, ACharacterHoldsItsWeaponOrElseThatOfItsJob) {
  const test::TestTables tables(
      {{"Equip", "id,res\n7,axe\n8,0"}, {"BattleClass", "id,wRes\n1,stick"}});
  const BattleRes index{Value()};
  // The item sits under key 1 of b_equip. Item 7 has a res of its own; item 8 has 0 there and the
  // empty item has no id, so both fall back to the wRes of job 1, stick.
  const auto weapon = [&](const Value& item) {
    return ResLogic(tables, index)
        .getWeaponRoot(Value::object({{"job", 1}, {"b_equip", Value().set(1, item)}}));
  };
  EXPECT_EQ(weapon(Value::object({{"id", 7}})), "axe");
  EXPECT_EQ(weapon(Value::object({{"id", 8}})), "stick");
  EXPECT_EQ(weapon({}), "stick");
}

TEST(BattleRes, FindsRecordsByFileByKeyAndFoldersByRoot) {
  // Frame i has a rectangle from x = i to i + 4, so x2 of frame 1 is 5, and frameCount() must
  // equal the number of rectangles given.
  const auto record = [](double width, int frames) {
    Value rects;
    for (int i = 0; i < frames; ++i) {
      rects.push(Value::object({{"x1", i}, {"y1", 0}, {"x2", i + 4}, {"y2", 3}}));
    }
    return Value::object({{"hitRect", rects},
                          {"attRect", rects},
                          {"position", Value::object({{"x", 2}, {"y", -1}})},
                          {"spriteWidth", width},
                          {"spriteHeight", 20}});
  };
  const Value files = Value::object({{"body", "run.swf"}});
  // Paths in the index start with ../ and are asked for without it. The one animation entry that
  // lacks the prefix, bare.swf, is not found.
  const BattleRes index{Value::object(
      {{"temp", Value::object({{"../res/a/run.swf", record(10, 2)},
                               {"../res/a/run.info", record(11, 1)},
                               {"../res/a/b10.swf", record(12, 1)},
                               {"../res/a/b9.swf", record(13, 1)},
                               {"res/a/bare.swf", record(14, 1)}})},
       {"xml",
        Value::object({{"../res/a/config.xml",
                        Value::object({{"run", files}, {"itemList", Value::array({"sword"})}})},
                       {"../res/b/other.xml", Value::object({{"run", files}})}})}})};

  const AnimationRecord* run = index.get("res/a/run.swf");
  ASSERT_TRUE(run);
  EXPECT_EQ(run->spriteWidth, 10);
  EXPECT_EQ(run->frameCount(), 2);
  EXPECT_EQ(run->attRect[1].x2, 5);
  EXPECT_EQ(run->position.y, -1);
  EXPECT_EQ(index.get("res/a/run.info")->spriteWidth, 11);
  // Of the files that share a key, the one that comes last in the index's order.
  EXPECT_EQ(index.getByKey("res/a/run"), run);
  // As text b10 sorts before b9; both keys must still find their own record.
  EXPECT_EQ(index.getByKey("res/a/b9")->spriteWidth, 13);
  EXPECT_EQ(index.getByKey("res/a/b10")->spriteWidth, 12);

  const FolderConfig* folder = index.getConfig("res/a/");
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->find("run")->body, "run.swf");
  EXPECT_FALSE(folder->find("walk"));
  EXPECT_THAT(folder->itemList, ElementsAre("sword"));

  const test::LogCapture log;
  EXPECT_FALSE(index.get("res/a/walk.swf"));
  EXPECT_FALSE(index.get("res/a/bare.swf"));
  EXPECT_FALSE(index.getByKey("res/a/ru"));
  // A config is looked up as the folder plus config.xml, so other.xml does not stand in for it.
  EXPECT_FALSE(index.getConfig("res/b/"));
  EXPECT_FALSE(index.getConfig("res/"));
  EXPECT_EQ(log.text(),
            "missing animation record: res/a/walk.swf\n"
            "missing animation record: res/a/bare.swf\n"
            "missing animation record: res/a/ru\n"
            "missing folder config: res/b/config.xml\n"
            "missing folder config: res/config.xml\n");
}

TEST(BattleRes, KeysDropFourCharactersOrFiveBeforeAnO) {
  EXPECT_EQ(BattleObjUtil::getKey("res/a/run.swf"), "res/a/run");
  EXPECT_EQ(BattleObjUtil::getKey("res/a/run.info"), "res/a/run");
  // A name shorter than what is dropped gives an empty key.
  EXPECT_EQ(BattleObjUtil::getKey("o"), "");
}

}  // namespace
}  // namespace zumel

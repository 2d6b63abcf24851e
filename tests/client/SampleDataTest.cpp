// Design data reaches code and other rows by name. Here every such name in the sample game is
// looked up, and a failure says which cell holds it.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "base/StringUtil.h"
#include "clients/TestClient.h"
#include "rules/script/Script.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

// The cells of a table's columns (a text pattern) name rows of another table, or pictures in a
// folder. Several may be joined by "|".
struct Reference {
  // A target ending in "/" is a folder of pictures, and any other a table.
  const char *table, *columns, *target;
};

// The patterns are tried on column names. Anchored at both ends, one fits a single name or a
// numbered series such as s1 and s2; "Dlg$" fits whichever columns end so. An "^id$" entry says
// that a row must have a counterpart with the same id in the target table.
constexpr Reference references[] = {
    {"BattleClass", "^s%d+$", "Skill"},
    {"BattleClass", "^dazhao", "Skill"},
    {"DailyScore", "^box%d", "res/icon/dailyQuest/"},
    {"DailyScore", "^open%d", "res/icon/dailyQuest/"},
    {"Dungeon", "^dropTable$", "DropTable"},
    {"Dungeon", "^enemyList$", "EnemyList"},
    {"Dungeon", "^img$", "res/dungeon/"},
    {"Dungeon", "^intro$", "Intro"},
    {"Dungeon", "^set$", "DungeonSet"},
    {"Dungeon", "^story$", "Story"},
    {"DungeonSet", "^d%d", "Dungeon"},
    {"Creature", "^headPic$", "res/icon/headPic/"},
    {"Enemy", "^cid$", "Creature"},
    {"Enemy", "^skillList$", "Skill"},
    {"EnemyList", "^battlefieldID$", "BattleField"},
    {"EnemyList", "^foe%d", "Enemy"},
    {"Equip", "^id$", "Item"},
    {"Goal", "^award$", "Item"},
    {"Goal", "^record%d", "Record"},
    {"Guide", "^questDep$", "Quest"},
    {"Intro", "^img$", "res/ui/intro/"},
    {"Map", "^id$", "Portal"},
    {"Map", "^worldIcon$", "res/icon/world/"},
    {"Menu", "^guideId$", "Guide"},
    {"Menu", "^parent$", "Menu"},
    {"Menu", "^quest$", "Quest"},
    {"Npc", "^guideIcon$", "res/icon/"},
    {"Npc", "^headPic$", "res/icon/headPic/"},
    {"Npc", "^mapId$", "Map"},
    {"Npc", "^portrait$", "res/icon/portrait/"},
    {"Pet", "^icon$", "res/icon/pet/"},
    {"Pet", "^skillList$", "Skill"},
    {"PetCollect", "^icon$", "res/icon/pet/"},
    {"PetCollect", "^pet%d$", "Pet"},
    {"PetCollect", "^streamer$", "res/ui/pet/"},
    {"PetCollect", "^type$", "PetCollectType"},
    {"Portal", "^npc$", "Npc"},
    {"Quest", "[iI]con$", "res/icon/"},
    {"Quest", "Dlg$", "Story"},
    {"Quest", "Npc$", "Npc"},
    {"Quest", "^menuId$", "Menu"},
    {"Quest", "^pre$", "Quest"},
    {"Wybq", "^res%d", "res/icon/wybq/"},
};

// The tables of which a call's arguments name rows, in order; "" for an argument that names none.
// Some calls are known by their first argument too.
const std::map<std::string, std::vector<std::string>> argumentTables = {
    {"Drop:item", {"Item"}},
    {"Dungeon:clear", {"Dungeon"}},
    {"Item:add", {"Item"}},
    {"Item:addJob", {"Item", "", "Item", "", "Item"}},
    {"Panel:open(dungeon", {"", "Dungeon"}},
    {"Panel:open(dungeonSet", {"", "DungeonSet"}},
    {"Player:set(pet", {"", "Pet"}},
    {"Quest:getCount(dungeon", {"", "Dungeon"}},
    {"Quest:getCount(kill", {"", "Enemy"}},
    {"Quest:isComplete", {"Quest"}},
    {"Route:dungeon", {"Dungeon", "Npc"}},
    {"Route:raid", {"Dungeon", "Npc"}},
    {"Story:enemy", {"Enemy"}},
    {"Story:npc", {"Npc"}},
};

// Offers the checks the tests are made of. Rows and pictures are looked up in the sample content,
// while panels, menu handlers and script functions are looked up in the core of a client that has
// entered the scene.
struct SampleDataTest : testing::Test {
  SampleDataTest() { client.enterScene(); }

  // Null cells are skipped, so a reference left out is no failure. The scoped trace lasts for one
  // call of check and adds the table, row and column to whatever fails inside it.
  void forEachCell(const std::string& table, const TextPattern& columns,
                   const std::function<void(const std::string&)>& check) const {
    for (const Row* row : content.templates.getTemplate(table)) {
      for (const auto& [column, text] : row->columns()) {
        if (Row::isNull(text) || !columns.find(column)) continue;
        SCOPED_TRACE(fmt::format("{} row {}, column {}: {}", table, row->id(), column, text));
        check(text);
      }
    }
  }

  // A picture's name comes without its ending: "cat" in "res/icon/pet/" is looked up as
  // "res/icon/pet/cat.png". In a table the name is the id of a row.
  void expectTarget(const std::string& target, const std::string& name) const {
    EXPECT_TRUE(target.ends_with('/') ? content.files.find(target + name + ".png").has_value()
                                      : content.templates.find(target, name) != nullptr)
        << name << " is not in " << target;
  }

  void checkCall(const Expression& call) {
    const std::string first = call.arguments.empty() ? "" : call.arguments[0].text;
    if (call.text == "Panel:open") {
      EXPECT_TRUE(client.core().panelScript.contains(first));
    }
    // Tries the plain name and then the name with its first argument. For Panel:open with the
    // arguments dungeon and 5, "Panel:open" has no entry but "Panel:open(dungeon" has, and its
    // second place says that 5 must be a row of Dungeon.
    for (const std::string& name : {call.text, call.text + '(' + first}) {
      const auto tables = argumentTables.find(name);
      for (size_t i = 0; tables != argumentTables.end() && i < tables->second.size(); ++i) {
        // A call with fewer arguments than its entry needs makes at() throw, which fails the test
        // too.
        if (!tables->second[i].empty()) expectTarget(tables->second[i], call.arguments.at(i).text);
      }
    }
  }

  const Content& content = test::sampleContent();
  test::ScriptedClient client;
};

TEST_F(SampleDataTest, EveryNameResolves) {
  for (const auto& [table, columns, target] : references) {
    // A structured binding is not an ordinary variable, and not all compilers let "&" capture one;
    // the initialiser gives the lambda its own copy of the pointer.
    forEachCell(table, columns, [&, target = target](const std::string& names) {
      // A cell such as "3|4" is two names, and both must exist.
      for (const std::string& name : split(names, "|")) expectTarget(target, name);
    });
  }

  forEachCell("Menu", "^func$", [&](const std::string& handler) {
    EXPECT_TRUE(client.core().menuHandlers.contains(handler));
  });

  // The database is opened directly to learn the names of its tables, so a new table is searched
  // for scripts without being listed here.
  const SQLite::Database database(content.files.require(Template::fileName).string());
  SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
  // A letter, a colon, a word and an opening bracket, with blanks allowed between them, mark a
  // cell as script: "Item:add(" fits, while prose with a colon in it normally does not.
  const TextPattern scriptCall("%a%s*:%s*%a+%s*%(");
  while (tables.executeStep()) {
    // The pattern "." fits any column that has a name.
    forEachCell(tables.getColumn(0), ".", [&](const std::string& text) {
      if (!scriptCall.find(text)) return;
      EXPECT_EQ(client.core().scripts.findUnknownCall(text), std::nullopt);
      // The script is declared in the loop's head so that it outlives the expressions that calls()
      // points to.
      for (const Script script(text); const Expression* call : script.calls()) checkCall(*call);
    });
  }
}

// Whoever gives a quest and whoever takes it back both say its line, so the line names neither.
TEST_F(SampleDataTest, AQuestsLineFitsTheMouthOfWhoGivesItAndOfWhoTakesItBack) {
  for (const Row* quest : content.templates.getTemplate("Quest")) {
    for (const char* column : {"submitPreText1", "submitText1"}) {
      const std::string line = quest->text(column);
      // A quest may lack either text, and then there is nothing to compare.
      if (Row::isNull(line)) continue;
      for (const char* speaker : {"acceptNpc", "submitNpc"}) {
        const Row* npc = content.templates.find("Npc", quest->text(speaker));
        // An unknown speaker is passed over here, since the Npc entry for Quest among the
        // references already reports it.
        if (!npc) continue;
        // Looks for the name anywhere in the line, even inside a longer word.
        EXPECT_EQ(line.find(npc->text("name")), std::string::npos)
            << "quest " << quest->id() << ": " << line;
      }
    }
  }
}

}  // namespace
}  // namespace zumel

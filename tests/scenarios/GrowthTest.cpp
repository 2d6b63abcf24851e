/*
 * Takes one character through the ways of growing stronger, by touch: training, strengthening,
 * advancing and setting gems. The fixture prepares a record on the server with exactly the gold
 * and materials that the steps will use up, so the balances prove the prices. Each step waits for
 * the client's record or screen to show the server's answer before the next tap, and the last
 * lines compare the client's record with the server's.
 */
#include <gmock/gmock.h>

#include "players/Gamer.h"

namespace zumel {
namespace {

Value map(std::initializer_list<Value::Map::value_type> members) { return Value::object(members); }
// Ids are stored in the form that Key gives them, and a record built with plain numbers would not
// compare equal.
Value item(int id, int num = 1) { return map({{"id", Key(id).id()}, {"num", num}}); }

struct GrowthTest : testing::Test {
  GrowthTest() {
    test::WireClient(server, "ming");  // Creates the character, and leaves.
    gamer.logIn("ming", "secret");
    gamer.waitForTown();
    gamer.arrange([](server::Player& player) {
      player.set("level", 13);
      // Enough for two trainings at level 13: each costs 13 * 1000, so the first leaves 13000 and
      // the second nothing.
      player.set("gold", 26000);
      player.set("b_questLog", "main", map({{"index", 10}}));  // Which brings the menu's entry.
      player.set("bag_max", 40);
      player.set("gem_max", 40);
      // Just the materials that advancing the sword takes, as the bag is empty afterwards.
      player.set("b_bag", map({{"1", item(904, 6)}, {"2", item(905, 4)}, {"3", item(906, 2)}}));
      player.set("b_equip", map({{"1", item(113).set("level", 0)}}));
      player.set("b_gem", map({{"1", item(1011, 3)}, {"2", item(1021)}}));
      // Else a prompt to learn one would cover the screen.
      Value skills = Value::object();
      for (int skill = 1101; skill <= 1112; ++skill) skills.set(skill, map({{"level", 1}}));
      player.set("b_skill", skills);
    });
    // A new login makes the client start from the arranged record, as if the character had always
    // been like this.
    gamer.logInAgain("ming");
  }

  const server::Player& onServer() { return *server.world().getPlayerByName("ming"); }
  const Value& mine(std::string_view field) { return gamer.player().get(field); }
  // Finds a control by its anchor name, for buttons that have no text or image of their own to go
  // by. The slot picks one of several under the same name.
  void tapAnchor(std::string_view name, const Id& slot = "") {
    Node* node = gamer.core().anchors.find(name, slot);
    ASSERT_TRUE(node) << name;
    gamer.tap(*node);
    gamer.wait(0.4);
  }
  void tapImage(const std::string& path) {
    gamer.tapImage(path);
    gamer.wait(0.4);
  }
  void setGold(double gold) {
    gamer.arrange([gold](server::Player& player) { player.set("gold", gold); });
  }

  test::TestServer server;
  test::Gamer gamer{server};
};

TEST_F(GrowthTest, ThePartyIsTrainedStrengthenedAdvancedAndSetWithGemsByTouch) {
  tapImage("res/ui/main/control1.png");
  tapImage("res/ui/main/char.png");
  gamer.tapText("Lv13");
  gamer.wait(0.4);
  gamer.tapText("培养");
  gamer.wait(0.4);
  tapAnchor("TrainPanel.trainBtn");
  // b_traint holds the offered result until it is saved or cancelled, and is null at other times.
  ASSERT_TRUE(gamer.waitUntil([&] { return mine("b_traint").isMap(); }));
  EXPECT_EQ(gamer.player().number("gold"), 13000) << "1000 for each level";
  // A copy, because mine() returns a reference into the record, and saving clears this field.
  const Value candidate = mine("b_traint");
  gamer.tapText("保存");
  ASSERT_TRUE(gamer.waitUntil([&] { return mine("b_traint").isNull(); }));
  EXPECT_EQ(mine("b_train"), candidate);

  tapAnchor("TrainPanel.trainBtn");
  ASSERT_TRUE(gamer.waitUntil([&] { return mine("b_traint").isMap(); }));
  gamer.tapText("取消");
  ASSERT_TRUE(gamer.waitUntil([&] { return mine("b_traint").isNull(); }));
  EXPECT_EQ(mine("b_train"), candidate) << "as it was saved";
  tapAnchor("CharPanel.panel.closeBtn");

  // Three levels cost 50, 110 and 190.
  setGold(360);
  tapImage("res/ui/main/strengthen.png");
  tapImage("res/icon/item/sword3.png");
  for (int level = 1; level <= 3; ++level) {
    gamer.tapText("强化");
    // The next tap waits for the new level to show, so that each tap buys exactly one level.
    ASSERT_TRUE(
        gamer.waitUntil([&] { return gamer.shows("等级：" + std::to_string(level) + "级"); }));
  }
  gamer.tapText("强化");
  gamer.wait(0.4);
  EXPECT_TRUE(gamer.shows("金币不足，是否去获取金币"));
  gamer.tapText("取消");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.shows("金钱不足"); }));
  gamer.wait(3);  // The toast lies over the gem bag's first row, and takes its touches.
  EXPECT_EQ(mine("b_equip")["1"]["level"], 3);
  // 360 less 50, 110 and 190 leaves 10, and the refused fourth level has taken nothing.
  EXPECT_EQ(gamer.player().number("gold"), 10);

  setGold(4000);
  gamer.tapText("进阶");
  tapImage("res/icon/item/sword3.png");
  EXPECT_TRUE(gamer.shows("暮光之刃+3"));
  tapAnchor("EquipCreatePanel.createBtn");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.shows("烈阳圣剑+3"); }));
  // Advancing turns item 113 into 114 and keeps the three levels it had.
  EXPECT_EQ(mine("b_equip")["1"], item(114).set("level", 3));
  EXPECT_EQ(mine("b_bag").size(), 0);
  EXPECT_EQ(gamer.player().number("gold"), 0);

  gamer.tapText("镶嵌");
  gamer.wait(0.4);
  tapImage("res/icon/item/sword4.png");
  tapImage("res/icon/item/sapphire.png");
  tapAnchor("GemTooltip.btn1");
  ASSERT_TRUE(gamer.waitUntil([&] { return mine("b_equip")["1"]["gems"].size() == 1; }));
  EXPECT_TRUE(gamer.shows("镶嵌成功"));
  EXPECT_TRUE(mine("b_gem")["2"].isNull());
  tapAnchor("EquipGemPanel.gemContainer", "1");
  gamer.tapText("卸下");
  ASSERT_TRUE(gamer.waitUntil([&] { return mine("b_equip")["1"]["gems"].size() == 0; }));
  // The gem returns to slot 2, which it had left empty.
  EXPECT_EQ(mine("b_gem")["2"], item(1021));

  tapImage("res/icon/item/ruby.png");
  gamer.tapText("合成");
  gamer.wait(0.4);
  // The same word is tapped twice: the first tap opens the panel, the second does the merging.
  gamer.tapText("合成");
  // All three gems 1011 go into a single 1012, which takes over their slot.
  ASSERT_TRUE(gamer.waitUntil([&] { return mine("b_gem")["1"] == item(1012); }));
  EXPECT_TRUE(gamer.shows("2级红宝石"));

  // The client's copy must match the server's in every field that the steps above have touched.
  for (const char* field : {"b_equip", "b_bag", "b_gem", "b_train", "gold"}) {
    EXPECT_EQ(mine(field), onServer().record().get(field)) << field;
  }
}

}  // namespace
}  // namespace zumel

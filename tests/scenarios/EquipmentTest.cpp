/*
 * Follows a character's things from a gift to the shop: the gift is opened, its sword is worn,
 * taken off, worn and taken off again, and a leftover is sold. After each change the test looks at
 * what the player sees, the attack on the sheet and the weapon in hand, and at the end it compares
 * the client's bag with the server's.
 */
#include <gmock/gmock.h>

#include "client/world/WorldFeature.h"
#include "players/Gamer.h"
#include "server/standin/GainRules.h"

namespace zumel {
namespace {

Value item(const char* id, int num = 1) { return Value::object({{"id", id}, {"num", num}}); }

TEST(Equipment, AGiftIsOpenedWornAndTakenOffAndTheRestIsSold) {
  test::TestServer server;
  test::WireClient(server, "ming");  // Creates the character, and leaves.
  test::Gamer gamer(server);
  gamer.logIn("ming", "secret");
  gamer.waitForTown();
  gamer.arrange([&](server::Player& player) {
    player.set("b_bag", Value::object());
    player.set("b_equip", Value::object());
    player.set("gold", 0);
    // Given through the server's own rules, after bag, equipment and gold have been emptied, so
    // the amounts checked later have nothing else in them.
    server.world().host.modules.get<server::GainRules>().give(player,
                                                              {item("902", 3), item("955")});
  });
  const auto act = [&](const std::string& icon, const char* button) {
    gamer.wait(2);  // What was gained has flown by.
    gamer.tapImage("res/icon/item/" + icon + ".png");
    gamer.wait(0.4);
    gamer.tapText(button);
  };
  // The weapon is drawn in two places, on the character in town and on the figure of the sheet,
  // and both must follow a change.
  const auto weapons = [&] {
    return std::pair(gamer.world().chars.own().resPack().weaponRoot,
                     gamer.find<SceneObject>()->resPack().weaponRoot);
  };

  gamer.tapImage("res/ui/main/control1.png");
  gamer.wait(1);
  gamer.tapImage("res/ui/main/char.png");
  gamer.wait(0.4);
  gamer.tapText("Lv1");
  act("gift", "使用");
  gamer.wait(2);
  gamer.tapImage("res/ui/guide/equip.png");  // The prompt puts it on.
  act("sword3", "卸下");
  act("sword3", "装备");
  // The sheet's row of attack.
  const auto attack = [&] { return gamer.row("攻  击"); };
  using Row = std::vector<std::string>;
  // The whole row is compared, label and value. The sword accounts for 70 of the 170, as the 100
  // of bare hands shows further down.
  ASSERT_TRUE(gamer.waitUntil([&] { return attack() == Row{"攻  击", "170"}; }));
  EXPECT_THAT(weapons(), testing::Pair("3", "3")) << "in town and on the sheet";

  act("sword3", "卸下");
  ASSERT_TRUE(gamer.waitUntil([&] { return attack() == Row{"攻  击", "100"}; })) << "bare hands";
  EXPECT_THAT(weapons(), testing::Pair("1", "1"));

  gamer.tapText("整理背包");
  // Sorting puts the sword, item 113, into the first slot. Waiting for it keeps the sale from
  // tapping an icon that is about to move.
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.player().get("b_bag", 1)["id"] == "113"; }));
  act("fang", "出售");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.player().number("gold") == 30; }));
  EXPECT_EQ(gamer.player().get("b_bag"),
            server.world().getPlayerByName("ming")->record().get("b_bag"));
}

}  // namespace
}  // namespace zumel

// A monkey plays against the real server. Missing data fails this test like any other.
#include <gmock/gmock.h>

#include "engine/MenuItem.h"
#include "net/rpc/Dungeon.h"
#include "players/Gamer.h"
#include "players/Veteran.h"
#include "scenarios/attacks/Mutator.h"

namespace zumel {
namespace {

struct TouchAttack : testing::Test, test::Mutator {
  TouchAttack() { test::createVeteran(server, 3); }

  // Half the time on something that can be tapped.
  Point somewhere() {
    std::vector<Node*> items = gamer.shownNodes();
    std::erase_if(items, [](Node* node) { return !dynamic_cast<MenuItem*>(node); });
    if (items.empty() || oneIn(2)) return {random.between(0, 960), random.between(0, 640)};
    const Node& item = *pick(items);
    return item.toStage()(item.size().center());
  }

  void act() {
    if (oneIn(5)) return gamer.drag(somewhere(), somewhere(), 0.1);
    if (!oneIn(4)) return gamer.tap(somewhere());
    gamer.touch(static_cast<Touch::Phase>(random.between(0, 3)), somewhere(), random.between(1, 2));
  }

  test::TestServer server;
  test::Gamer gamer{server};
};

TEST_F(TouchAttack, NoTouchesBreakTheClientOrSetItAtOddsWithTheServer) {
  int touchesInBattle = 0;
  for (int login = 0; login < rounds(6); ++login) {
    // New accounts now and then, but no more than one address may register in a while.
    gamer.logInAgain(login % 3 == 2 ? "N" + std::to_string(login % 15) : "Veteran");
    if (login % 3 == 1) gamer.core().net.call(RPC::dungeonEnter, random.between(1, 10));

    for (int i = 0; i < 600; ++i) {
      act();
      if (oneIn(3)) gamer.wait(0.3);
      touchesInBattle += gamer.core().layers.inBattle();
    }

    gamer.wait(0.5);
    const auto& truth = server.world().getPlayerById(gamer.player().id())->record();
    for (const char* field : {"level", "gold", "diamond", "vigor", "exp", "vip", "b_bag", "b_equip",
                              "b_quest", "b_activeSkill", "b_battlePet", "b_friend", "b_gem",
                              "rideExp", "skillMoney", "b_wainBag", "wainMoney"}) {
      ASSERT_EQ(gamer.player().get(field), truth.get(field)) << field;
    }
    if (oneIn(2)) gamer.loseConnection();
    for (int i = 0; i < 20; ++i) act();
  }
  EXPECT_GT(touchesInBattle, 0);
}

}  // namespace
}  // namespace zumel

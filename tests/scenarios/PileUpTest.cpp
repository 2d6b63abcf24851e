// Nothing piles up in a long evening's play.
#include <gmock/gmock.h>

#include <cstdlib>

#include "clients/Fighter.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"
#include "net/rpc/Dungeon.h"
#include "net/rpc/Equipment.h"
#include "players/Gamer.h"
#include "players/Veteran.h"

namespace zumel {
namespace {

struct PileUp : testing::Test {
  PileUp() {
    test::createVeteran(server);
    gamer.logInAgain("Veteran");
    // Loot for a bare slot would raise a prompt, which waits until it is answered.
    for (const Value bag = gamer.player().get("b_bag"); const auto& [slot, item] : bag.map()) {
      gamer.core().net.call(RPC::equipOn, slot);
    }
  }

  // Once the toasts and effects of what went before have run out.
  std::map<std::string, size_t> census() {
    gamer.wait(10);
    return {{"nodes", gamer.engine().nodeCount()},
            {"listeners", gamer.core().events.listenerCount()},
            {"message handlers", gamer.core().net.handlerCount()},
            {"timers", gamer.engine().scheduler().size() + gamer.core().timer.size()},
            {"textures in use", gamer.engine().textures().used().first},
            {"bytes of textures in use", gamer.engine().textures().used().second}};
  }

  void enterDungeon() {
    gamer.arrange([](server::Player& player) { player.set("vigor", 100); });
    gamer.core().net.call(RPC::dungeonEnter, "1");
    ASSERT_TRUE(fighter.begin());
  }

  // With the loot and the experience taken back, so that every battle leaves the same character.
  void fight() {
    const PlayerRecord before = gamer.player();
    enterDungeon();
    ASSERT_TRUE(fighter.fight() && fighter.leave());
    gamer.arrange([&](server::Player& player) {
      player.set("exp", before.get("exp"));
      for (int slot = 1; slot <= before.integer("bag_max"); ++slot) {
        player.set("b_bag", slot, before.get("b_bag", slot));
      }
      // A victory counts for the day's activeness too.
      for (const auto& [task, entry] : before.get("b_alive").map())
        player.set("b_alive", task, entry);
      player.set("alive", before.get("alive"));
    });
  }

  test::TestServer server;
  test::Gamer gamer{server};
  test::Fighter fighter{gamer};
};

// Ten battles show a leak; the continuous integration fights a hundred, and ZUMEL_ATTACK=n ten
// times n, as it lengthens the attacks.
int battles() {
  if (const char* scale = std::getenv("ZUMEL_ATTACK"))
    return 10 * std::max(Value(scale).integer(1), 1);
  return std::getenv("CI") ? 100 : 10;
}

TEST_F(PileUp, InBattleAfterBattle) {
  ASSERT_NO_FATAL_FAILURE(fight());
  const auto afterFirst = census();
  for (int battle = 2; battle <= battles(); ++battle) ASSERT_NO_FATAL_FAILURE(fight());
  EXPECT_EQ(census(), afterFirst);
  EXPECT_LE(gamer.engine().textures().keptBytes(), TextureCache::defaultBudget);
}

TEST_F(PileUp, InTwentyLogoutsFromEveryScreenAndFromFights) {
  const auto visit = [&] {
    // Every screen once, each closed again before the next, with what its callers open it on.
    // The story is played rather than opened.
    const std::map<std::string, Value> arguments{
        {"DungeonPanel", "1"},
        {"DungeonSeriesPanel", "1"},
        {"ExchangePanel", "1"},
        {"NpcPanel", "101"},
        {"PetInfoPanel", gamer.player().get("b_pet").map().begin()->first}};
    for (const std::string& screen : gamer.core().screens.names()) {
      if (screen == "StoryPanel") continue;
      const auto argument = arguments.find(screen);
      gamer.open(screen, argument == arguments.end() ? Value() : argument->second);
      gamer.core().screens.close(screen);
    }
    for (const char* screen : {"CharPanel", "MissionPanel", "WorldPanel"}) gamer.open(screen);
    enterDungeon();
    gamer.logInAgain("Veteran");
  };
  visit();
  const auto afterFirst = census();
  for (int logout = 2; logout <= 20; ++logout) ASSERT_NO_FATAL_FAILURE(visit());
  EXPECT_EQ(census(), afterFirst);
}

}  // namespace
}  // namespace zumel

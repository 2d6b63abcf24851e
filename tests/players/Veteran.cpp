/*
 * Builds a rich character by writing straight into the server's record of a freshly connected
 * client, then disconnects and waits until the server has let the player go, so that the name is
 * free for a login.
 */
#include "players/Veteran.h"

#include "server/standin/LevelRules.h"

namespace zumel::test {

void createVeteran(TestServer& server, int job) {
  const Template& templates = sampleContent().templates;
  WireClient client(server, "Veteran", job);
  client.arrange([&](server::Player& player) {
    server.world().host.modules.get<server::LevelRules>().gainExp(
        player, templates.get("MaxValue", 15)->number("playerExp"));
    // Set after the experience is gained, so these end at 5000 whatever levelling did to them.
    for (const char* field : {"gold", "money", "vigor", "skillMoney"}) player.set(field, 5000);
    // Slots count from 1, one item in each.
    for (int slot = 0; const Row* item : templates.getTemplate("Item")) {
      player.set("b_bag", ++slot, Value::object({{"id", item->id()}, {"num", 1}}));
    }
    for (const char* pet : {"1", "2"}) {
      player.set("b_pet", pet, Value::object({{"id", pet}, {"level", 10}}));
      player.set("b_battlePet", pet, Value::object({{"id", pet}}));
    }
    for (const Row* set : templates.getTemplate("DungeonSet")) {
      player.set("b_dungeon", set->id(), Value::object({{"index", 99}}));
    }
  });
  client.connection().close();
  client.pumpUntil([&] { return !server.world().getPlayerByName("Veteran"); });
}

}  // namespace zumel::test

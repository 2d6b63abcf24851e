/*
 * Adds experience, then announces and signals each level that the new total reaches.
 */
#include "server/standin/LevelRules.h"

#include "net/rpc/Scene.h"
#include "server/standin/SceneRules.h"

namespace zumel::server {

void LevelRules::gainExp(Player& player, double amount) {
  player.add("exp", amount);
  while (const Row* next = templates().find("MaxValue", player.record().level() + 1)) {
    // Experience is a running total, and a level does not use any of it up.
    if (player.record().number("exp") < next->number("playerExp")) break;
    player.add("level", 1);
    rules<SceneRules>().broadcast(player, RPC::onLevelUp(player.id(), player.record().level()));
    levelledUp(player);
  }
}

}  // namespace zumel::server

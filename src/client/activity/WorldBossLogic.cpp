/*
 * Sends the world boss's two requests and passes each ranking message unchanged to the callback
 * given at construction. It keeps no status itself, so the receiver must store what it needs.
 */
#include "client/activity/WorldBossLogic.h"

#include "net/rpc/WorldBoss.h"

namespace zumel {

WorldBossLogic::WorldBossLogic(Core& core, OnBossRank onBossRank) : Module(core) {
  handle(RPC::onBossRank,
         [onBossRank = std::move(onBossRank)](const Value::List& ranking, const Value& own,
                                              int dead, double current, double maximum) {
           onBossRank(ranking, own, dead, current, maximum);
         });
}

void WorldBossLogic::getStatus() const { request(RPC::bossStatus); }

void WorldBossLogic::attack() const { request(RPC::bossAttack); }

}  // namespace zumel

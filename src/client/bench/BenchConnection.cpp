/*
 * Answers the client within the process: `send` decodes a frame and queues any reply, and `poll`
 * later delivers it encoded like network data.
 */
#include "client/bench/BenchConnection.h"

#include <utility>

#include "base/Amf3.h"
#include "battle/BattleExit.h"
#include "net/rpc/Battle.h"

namespace zumel {

void BenchConnection::send(const Frame& frame) {
  const Value request = amf3::decode(frame.payload).value_or(Value());
  if (request.at(0) == RPC::clientExit.name) clientExited();
  if (request.at(0) != RPC::exitBattle.name) return;
  const Value& report = request.at(1);
  post(RPC::onServerExitBattle(report["bfInstID"], exitInfo(battle::readResult(report["result"]),
                                                            battle::BattleExit::Ladder)));
}

void BenchConnection::poll() {
  if (std::exchange(connecting_, false)) onConnected();
  // The inbox is swapped out first, so a message posted by a handler waits for the next poll and
  // cannot disturb this loop.
  for (const Value& message : std::exchange(inbox_, {})) onMessage(amf3::encode(message));
}

}  // namespace zumel

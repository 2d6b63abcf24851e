#include "server/debug/GmRpc.h"

#include "net/rpc/Debug.h"
#include "server/debug/Debug.h"
#include "server/host/PacketService.h"
#include "server/host/ServerLog.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {

GmRpc::GmRpc(World& world) : world_(world) {
  world.host.packets.registerResponser(std::string(RPC::gmCall.name),
                                       [this](Caller from, Value::List arguments) {
                                         return onGmCall(from, std::move(arguments), Side::Scene);
                                       });
  world.host.packets.registerResponser(std::string(RPC::gmWorldCall.name),
                                       [this](Caller from, Value::List arguments) {
                                         return onGmCall(from, std::move(arguments), Side::World);
                                       });
}

Task GmRpc::onGmCall(Caller caller, Value::List arguments, Side side) {
  const ConnectionId from = caller.connection;
  Player* player = caller.player;
  if (!player || !world_.host.store.isGameMaster(player->id())) co_return {};

  std::optional<std::string> script;
  if (!arguments.empty() && arguments[0].isText()) script = arguments[0].text();
  Log::info("gm script from", player->id(), script.value_or(""));
  try {
    world_.transact([&] {
      Debug& debug = world_.host.modules.get<Debug>();
      side == Side::Scene ? debug.debug(*player, script) : debug.debugWorld(from, script);
      world_.served(*player, side == Side::Scene ? RPC::gmCall.name : RPC::gmWorldCall.name);
    });
  } catch (const std::exception& error) {
    Log::warn("gm script failed:", error.what());
    world_.post(from, RPC::onDebug("script error"));
  }
  co_return {};
}

}  // namespace zumel::server

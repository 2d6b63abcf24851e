/*
 * Passes the server's ladder calls on to the model.
 */
#include "client/ladder/LadderService.h"

#include "base/Log.h"
#include "net/rpc/Ladder.h"

namespace zumel {

LadderService::LadderService(Core& core, LadderModel& model) : Module(core) {
  // Both handlers hold the model by reference, so it must outlive them; LadderFeature declares it
  // before the service for that.
  handle(RPC::onLadderData, [&model](const Value::List& opponents) {
    for (size_t i = 0; i < opponents.size(); ++i) {
      for (const auto& [field, value] : opponents[i].map()) {
        logPrint("onLadderData", static_cast<int>(i) + 1, field, value);
      }
    }
    model.setDataList(opponents);
  });
  handle(RPC::onLadderRank, [&model](const Value& place) { model.setRank(place); });
}

}  // namespace zumel

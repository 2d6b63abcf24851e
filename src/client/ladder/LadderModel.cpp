#include "client/ladder/LadderModel.h"

#include "base/Log.h"
#include "client/ladder/EventNames.h"
#include "net/rpc/Ladder.h"

namespace zumel {
LadderModel::LadderModel(Core& core) : Module(core) {
  handle(RPC::onLadderData, [this](const Value::List& opponents) {
    for (size_t i = 0; i < opponents.size(); ++i) {
      for (const auto& [field, value] : opponents[i].map()) {
        logPrint("onLadderData", static_cast<int>(i) + 1, field, value);
      }
    }
    setDataList(opponents);
  });
  handle(RPC::onLadderRank, [this](const Value& place) { setRank(place); });
}

void LadderModel::setRank(const Value& place) {
  rank_ = place;
  core().events.dispatch(EventConfig::LadderRank, {place});
}

void LadderModel::setDataList(Value::List opponents) {
  dataList_ = std::move(opponents);
  opponentsChanged(dataList_);
}

}  // namespace zumel

/*
 * Each setter stores its value before telling anyone, so a listener that reads the model back
 * finds the new one.
 */
#include "client/ladder/LadderModel.h"

#include "client/ladder/EventNames.h"

namespace zumel {

LadderModel::LadderModel(Core& core) : Module(core) {}

void LadderModel::setRank(const Value& place) {
  rank_ = place;
  core().events.dispatch(EventConfig::LadderRank, {place});
}

void LadderModel::setDataList(Value::List opponents) {
  dataList_ = std::move(opponents);
  opponentsChanged(dataList_);
}

}  // namespace zumel

#include "client/ladder/LadderModel.h"

#include "client/ladder/EventNames.h"

namespace zumel {
namespace {

constexpr int rewardRows = 10;

}  // namespace

LadderModel::LadderModel(Core& core) : Module(core) {
  handle("onLadderData", [this](const Value::List& opponents) { setDataList(opponents); });
  handle("onLadderRank", [this](const Value& place) { setRank(place); });
}

void LadderModel::setRank(const Value& place) {
  rank_ = place;
  core().events.dispatch(EventConfig::LadderRank, {place});
}

void LadderModel::setDataList(Value::List opponents) {
  dataList_ = std::move(opponents);
  opponentsChanged(dataList_);
}

// Each row covers the places after the previous row's `num` up to its own; a `num` of 0 covers all
// the rest. A place beyond every row takes the last.
std::optional<LadderReward> LadderReward::of(const Template& templates, double place) {
  const Row* chosen = nullptr;
  for (int id = 1; id <= rewardRows; ++id) {
    const Row* row = templates.find("LadderJL", id);
    if (!row) continue;
    chosen = row;
    if (row->number("num") >= place || row->number("num") == 0) break;
    chosen = nullptr;
  }
  if (!chosen) chosen = templates.find("LadderJL", rewardRows);
  if (!chosen) return std::nullopt;
  return LadderReward{chosen->number("gold2") * place + chosen->number("gold1"),
                      chosen->number("holy2") * place + chosen->number("holy1")};
}

}  // namespace zumel

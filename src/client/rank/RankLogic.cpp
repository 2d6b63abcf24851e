/*
 * Asks the server for a board and passes its answers on as signals. Rows and own place are
 * requested together but come back through separate handlers. toRows() and placeText() are static
 * and depend only on their arguments, with the board's entry in `boards` naming the field to show.
 */
#include "client/rank/RankLogic.h"

#include <algorithm>

#include "base/Log.h"
#include "base/NumberText.h"
#include "net/rpc/Rank.h"

namespace zumel {
namespace {

const RankBoard* findBoard(std::string_view type) {
  const auto found = std::ranges::find(RankLogic::boards, type, &RankBoard::type);
  return found == RankLogic::boards.end() ? nullptr : &*found;
}

}  // namespace

RankLogic::RankLogic(Core& core) : Module(core) {
  handle(RPC::onRankData, [this](const std::string& type, const Value::List& entries) {
    logPrint("RankService.onRankData", type);
    for (size_t i = 0; i < entries.size(); ++i) logPrint(static_cast<int>(i) + 1, entries[i]["id"]);
    rankData(type, toRows(type, entries));
  });
  handle(RPC::onRank, [this](const std::string& type, const Value& place) { rank(type, place); });
}

void RankLogic::getRankData(std::string_view type) const {
  request(RPC::getRankData, type);
  request(RPC::getRank, type);
}

// The places are numbered and cut at maxRows before the order is turned round, so the first
// entries are the ones kept: three entries come out with places 3, 2, 1. A type that is not in
// `boards` gives no rows.
std::vector<RankRow> RankLogic::toRows(std::string_view type, const Value::List& entries) {
  const RankBoard* board = findBoard(type);
  if (!board) return {};
  std::vector<RankRow> rows;
  for (size_t i = 0; i < std::min(entries.size(), maxRows); ++i) {
    const Value& entry = entries[i];
    rows.push_back({static_cast<int>(i) + 1, entry["job"].integer(1), entry["name"].text(),
                    entry[board->valueField].text()});
  }
  std::ranges::reverse(rows);
  return rows;
}

// The server counts places from 0 on the power and level boards, and from 1 on the ladder's.
std::string RankLogic::placeText(std::string_view type, const Value& place) {
  if (!place.truthy()) return "未上榜";
  if (type == "ladderRank") return place.text();
  // A 4 from the server on the power board reads as 5.
  return numberText(place.number() + 1);
}

}  // namespace zumel

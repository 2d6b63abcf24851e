/*
 * Answers two requests, one for a whole board and one for the asker's own place on it, and echoes
 * the requested type in each reply. The ladder's order comes from LadderRules, the order of power
 * and level from the roster that LadderRules gives access to. The own place is worked out afresh
 * on each request, under the same limit of boardSize as the board.
 */
#include "server/standin/RankRules.h"

#include "net/rpc/Rank.h"
#include "server/standin/LadderRules.h"
#include "server/standin/Roster.h"

namespace zumel::server {

RankRules::RankRules(World& world) : Rules(world) {
  on(
      RPC::getRankData,
      [this](Player& player, const std::string& type) {
        player.send(RPC::onRankData, type, board(type));
      },
      lookInterval);
  on(
      RPC::getRank,
      [this](Player& player, const std::string& type) {
        player.send(RPC::onRank, type, ownPlace(player, type));
      },
      lookInterval);
}

Value::List RankRules::board(const std::string& type) const {
  Value::List entries;
  LadderRules& ladder = rules<LadderRules>();
  if (type == "ladderRank") {
    for (const Id& id : ladder.topPlaces(boardSize)) {
      // A place whose summary is null is left out, so this list can be shorter than the limit.
      if (Value summary = ladder.summary(id); !summary.isNull()) {
        entries.push_back(std::move(summary));
      }
    }
    return entries;
  }
  if (type != "power" && type != "level") return {};
  const auto board = type == "power" ? Roster::Board::Power : Roster::Board::Level;
  for (const Value* summary : ladder.roster().top(board, boardSize)) entries.push_back(*summary);
  return entries;
}

// Counted from 0 on the boards of power and level, and from 1 on the ladder's; nothing off the
// board.
Value RankRules::ownPlace(const Player& player, const std::string& type) const {
  if (type == "ladderRank") {
    const int place = rules<LadderRules>().placeOf(player.id());
    // Place 10 is answered as 10, while place 11 becomes null.
    return place >= 1 && place <= static_cast<int>(boardSize) ? Value(place) : Value();
  }
  // An unknown type yields an empty list here, so the loop finds nothing and the answer is null.
  const Value::List entries = board(type);
  for (size_t i = 0; i < std::min(entries.size(), boardSize); ++i) {
    if (entries[i]["id"].text() == player.id()) return static_cast<int>(i);
  }
  return {};
}

}  // namespace zumel::server

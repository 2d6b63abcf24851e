#include "server/standin/RankRules.h"

#include <algorithm>

#include "net/rpc/Rank.h"
#include "server/standin/LadderRules.h"
#include "server/standin/Roster.h"

namespace zumel::server {

RankRules::RankRules(World& world) : Rules(world) {
  on(RPC::getRankData, [this](Player& player, const std::string& type) {
    Value::List entries = board(type);
    if (entries.size() > boardSize) entries.resize(boardSize);
    player.send(RPC::onRankData, type, entries);
  });
  on(RPC::getRank, [this](Player& player, const std::string& type) {
    player.send(RPC::onRank, type, ownPlace(player, type));
  });
}

// Equal values go by the higher level, then by the older character.
Value::List RankRules::board(const std::string& type) const {
  Value::List entries;
  if (type == "ladderRank") {
    for (const Id& id : rules<LadderRules>().topPlaces(boardSize)) {
      if (Value summary = rules<LadderRules>().summary(id); !summary.isNull()) {
        entries.push_back(std::move(summary));
      }
    }
    return entries;
  }
  if (type != "power" && type != "level") return {};
  for (const auto& [id, entry] : roster(world())) {
    entries.push_back(charSummary(templates(), id, entry.record));
  }
  std::ranges::stable_sort(entries, [&type](const Value& a, const Value& b) {
    if (a[type].number() != b[type].number()) return a[type].number() > b[type].number();
    return a["level"].number() > b["level"].number();
  });
  return entries;
}

// Counted from 0 on the boards of power and level, and from 1 on the ladder's; nothing off the
// board.
Value RankRules::ownPlace(const Player& player, const std::string& type) const {
  if (type == "ladderRank") {
    const int place = rules<LadderRules>().placeOf(player.id());
    return place >= 1 && place <= static_cast<int>(boardSize) ? Value(place) : Value();
  }
  const Value::List entries = board(type);
  for (size_t i = 0; i < std::min(entries.size(), boardSize); ++i) {
    if (entries[i]["id"].text() == player.id()) return static_cast<int>(i);
  }
  return {};
}

}  // namespace zumel::server

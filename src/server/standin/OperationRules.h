// Operation events: the rows of "OpEvent" whose days, from `starts` to `ends` in the local time
// zone, hold the moment, announced to each player who enters and paid only then. A tier holds when
// the record's field that the event's key names compares with the tier's value by the event's
// code (2 at least, -2 at most, 0 equal, 1 more, -1 less), and pays its row of "ItemTable" once.
#pragma once

#include <ctime>

#include "server/world/Rules.h"

namespace zumel::server {

class OperationRules : public Rules {
 public:
  static constexpr int maxTier = 10;

  explicit OperationRules(World& world);

  // What the client is told of every event that runs; some gifts depend on the player's job.
  Value events(const Player& player) const;
  // Days that are not written as "2026年12月1日" set no bound.
  static bool isRunning(const Row& event, std::time_t now);

 private:
  void getOpAward(Player& player, const Id& eventId, const Id& tier) const;
};

}  // namespace zumel::server

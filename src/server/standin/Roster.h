// Every character of the server, online or not, as boards and the ladder see them: what they show
// of each, and the order of the boards of power and level. It reads the stored characters once, at
// the start, and then follows the players' changes, so that no request reads them all again.
#pragma once

#include <set>
#include <unordered_map>

#include "server/world/World.h"

namespace zumel::server {

// What boards and opponents show of a character.
Value charSummary(const Template& templates, const Id& id, const Value& record);

class Roster {
 public:
  enum class Board { Power, Level };

  explicit Roster(World& world);
  Roster(const Roster&) = delete;

  // Nothing for a character that is unknown.
  const Value* summary(const Id& id);
  // Best first. Equal values go by the higher level, then by the older character.
  std::vector<const Value*> top(Board board, size_t count);
  size_t size() const { return summaries_.size(); }

 private:
  struct Key {
    double value, level;
    Id id;
  };
  struct Before {
    bool operator()(const Key& a, const Key& b) const;
  };

  void put(const Id& id, Value summary);
  // Those online who have changed since the last look, whose combat power is worked out only now:
  // a busy player changes far more often than anyone looks at a board.
  void catchUp();

  World& world_;
  std::unordered_map<Id, Value> summaries_;
  std::set<Key, Before> byPower_, byLevel_;
  std::unordered_map<ConnectionId, Id> changed_;
  Subscription onStored_;
};

}  // namespace zumel::server

// How every rule hands out rewards. A reward is {type: "item", id, num}, where the type may be left
// out, or {type, value} with a counter of the record, such as "gold" or "exp", for its type.
#pragma once

#include <span>

#include "rules/script/ScriptEngine.h"
#include "server/world/Rules.h"

namespace zumel::server {

class GainRules : public Rules {
 public:
  using Rules::Rules;

  // The rewards that scripts such as "Player:update(gold,100)" and "Item:add(901,2)" describe.
  static Value::List rewardsOf(std::span<const ScriptResult> results);

  // Refuses the request when the bags cannot hold it all.
  void give(Player& player, const Value::List& rewards) const;
  // Whether the bags would hold so many of the item, changing nothing.
  bool canAddItem(const PlayerRecord& record, const Row& item, int count) const;
  // For what cannot be refused, such as a battle's loot. Answers with what was given.
  Value::List giveWhatFits(Player& player, const Value::List& rewards) const;

 private:
  // Answers how many found room.
  int store(Player& player, const Row& item, int count) const;
};

}  // namespace zumel::server

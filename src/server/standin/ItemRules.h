// The bag: sorting, using and selling items, and putting equipment on and off. Items move by
// swapping slots, so none is made or lost on the way and the client shows no gain.
#pragma once

#include "rules/Party.h"
#include "rules/script/ScriptEngine.h"
#include "server/world/Rules.h"

namespace zumel::server {

class ItemRules : public Rules {
 public:
  explicit ItemRules(World& world);

 private:
  enum class Use { One, All };

  void sort(Player& player, const BagType& bag) const;
  void use(Player& player, int slot, Use amount) const;
  void sell(Player& player, int slot) const;
  void equipOn(Player& player, int petIndex, int slot) const;
  void equipOff(Player& player, PartySlot worn) const;

  // The row of the item in a slot of the bag. Refuses when there is none.
  const Row& rowAt(const Player& player, int slot, std::string_view table) const;

  ScriptEngine scripts_;
};

}  // namespace zumel::server

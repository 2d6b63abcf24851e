// Hiring and levelling pets with pet money, setting them into the two battle slots, drawing them,
// and claiming collections.
//
// Draws. "normal" and "advanced" have 10 and 1 free draws a day, counted down in b_petExchange and
// filled again on the player's first entry or draw of a new day, by the server's local date as
// daily quests have it. "super" is free when 259200 s have passed since its last free draw, whose
// time b_petExchange.super holds. Any other draw costs 10, 100 or 300 diamonds. The pools weigh
// the pets by quality, and share a quality's weight among its pets:
//
//   normal     1: 60   2: 30   3: 10
//   advanced   2: 40   3: 35   4: 20   5: 5
//   super      4: 50   5: 35   6: 15
//
// A drawn pet that the player owns already gives its `petBack` in pet money instead.
#pragma once

#include "net/rpc/Pet.h"
#include "server/world/Rules.h"

namespace zumel::server {

class PetRules : public Rules {
 public:
  explicit PetRules(World& world);

  // The battle slot of a pet that the player has set into one; any other pet refuses the request.
  static int battleSlotOf(const Player& player, const Id& petId);

 private:
  void employ(Player& player, const Id& petId) const;
  void strengthen(Player& player, const Id& petId) const;
  void setBattle(Player& player, const Id& petId, int slot) const;
  void exitBattle(Player& player, const Id& petId) const;
  void exchange(Player& player, const std::string& kind) const;
  void claimCollection(Player& player, const Id& setId) const;

  // Fills the day's free draws when the day is new.
  void renewDraws(Player& player) const;
  Id drawPet(const std::string& kind) const;
};

}  // namespace zumel::server

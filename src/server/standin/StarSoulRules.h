// Star souls: drawing them by tier into the temporary bag, collecting them into the soul bag,
// wearing them, advancing them with star energy, and selling them for it. Souls move between
// containers only by swapping into a free slot, so none is made or lost on the way.
//
// A new character has the first tier lit. Drawing a tier lights the next one and puts out the
// drawn one, but the first stays lit. The soul drawn has the tier's quality or the one above.
//
// One star energy is one experience: an advance spends what the soul's level still needs, or all
// the energy if that is less, and a level that is full goes up with no experience left over. A soul
// sells for the price of its "Item" row in star energy, whatever its level.
#pragma once

#include "rules/Party.h"
#include "server/world/Rules.h"

namespace zumel::server {

class StarSoulRules : public Rules {
 public:
  explicit StarSoulRules(World& world);

 private:
  void draw(Player& player, int tier) const;
  const Row& pickSoul(int tier) const;
  void collect(Player& player, int tempSlot) const;
  // The energy that the souls of the container's slots fetch; they are gone afterwards.
  double sell(Player& player, const BagType& bag, const std::vector<Id>& slots) const;
  void wear(Player& player, int petIndex, int bagSlot) const;
  void takeOff(Player& player, PartySlot worn) const;
  void advance(Player& player, const BagType& bag, int slot) const;

  double priceOf(const Value& soul) const;
};

}  // namespace zumel::server

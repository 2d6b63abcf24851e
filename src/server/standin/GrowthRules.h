// Training, and the equipment screen: strengthening, advancing, gems set and taken out, and gems
// composed. Each rule checks its arguments and its price before it changes anything, and makes or
// loses nothing but what it names.
//
// Training rolls each trained property anew from the saved value: by a rise within the range of
// "PropertyValue" rows "TrainDown<kind>" to "TrainUp<kind>" (the dearer the kind, the higher the
// range), never below 0 and never above "TrainCap" times the level of whoever is trained.
#pragma once

#include "rules/Party.h"
#include "server/world/Rules.h"

namespace zumel::server {

class GrowthRules : public Rules {
 public:
  explicit GrowthRules(World& world);

 private:
  void train(Player& player, const std::optional<Id>& petId, const std::string& kind) const;
  void saveTrain(Player& player, const std::optional<Id>& petId) const;
  void cancelTrain(Player& player, const std::optional<Id>& petId) const;

  void forge(Player& player, PartySlot worn) const;
  void create(Player& player, PartySlot worn) const;
  void gemOn(Player& player, PartySlot worn, int gemSlot) const;
  void gemOff(Player& player, PartySlot worn, int socket) const;
  void compose(Player& player, const Id& gemId) const;

  // The slot of a pet's block, for a battle slot that holds a pet.
  int battleSlotOfPage(const Player& player, int page) const;
  PartySlot petSlot(const Player& player, int petIndex, int slot) const;
  // Refuses an empty slot.
  const Value& worn(const Player& player, PartySlot slot) const;
  void setWorn(Player& player, PartySlot slot, Value equip) const;
  // Takes `count` of an item from the slots of a bag, in their order.
  void take(Player& player, const BagType& bag, const Id& itemId, int count) const;
};

}  // namespace zumel::server

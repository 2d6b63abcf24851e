// The properties of the character and of the two battle slots, kept in step with the record. Each
// change of them raises PropChange or PetPropChange. Which of the two says nothing about whose set
// has changed, so a listener takes both.
#pragma once

#include "client/core/EventNames.h"
#include "client/core/Module.h"
#include "rules/Party.h"
#include "rules/property/Bonuses.h"

namespace zumel {

class PropertyManager : public Module {
 public:
  // Builds the sets and listens in one go, so that no push can fall in between.
  explicit PropertyManager(Core& core);

  const Property& getPlayer() const { return sets_.front(); }
  // An emptied battle slot keeps the set of its last pet.
  const Property& getBattleIndex(int petIndex) const { return sets_.at(petIndex); }
  // Null for a pet that has left the party.
  const Property* find(const PartyMember& member) const;

  int getPower() const;

 private:
  void followWorn(const Outfit& outfit, BonusRule rule, EventConfig::Name ofCharacter,
                  EventConfig::Name ofPets);
  void followGrowth();
  void followPets();

  void replace(int petIndex, BonusRule rule, const Event& change, EventConfig::Name event);
  void replace(int petIndex, const Bonuses& old, const Bonuses& fresh, EventConfig::Name event);
  void rebuildPet(int petIndex);
  std::optional<int> petIndexOf(const Key& petId) const;

  std::vector<Property> sets_;  // By battle slot, with the character at 0.
};

}  // namespace zumel

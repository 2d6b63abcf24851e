/*
 * Gathers the bonuses of a character or of a pet's battle slot into one Property, starting from
 * the base values. Both go through the worn outfits with a BonusRule, which turns one item into
 * bonuses. Power then weighs the counted values of the character's set and of each battle pet's
 * set by the rates in "Power".
 */
#include "rules/property/PropertyLogic.h"

#include <cmath>

#include "base/NumberText.h"
#include "data/Template.h"
#include "rules/HolywarLogic.h"
#include "rules/Party.h"
#include "rules/property/Bonuses.h"
#include "rules/property/EquipLogic.h"
#include "rules/property/PetCoLogic.h"
#include "rules/property/PlayerLogic.h"
#include "rules/property/TrainLogic.h"

namespace zumel {

Property PropertyLogic::getPlayerProperty(const Template& templates, const PlayerRecord& player) {
  Property set(templates);
  const auto addWorn = [&](const Outfit& outfit, BonusRule rule) {
    for (const auto& [slot, item] : player.get(outfit.ofCharacter.container).map()) {
      set.add(rule(templates, item));
    }
  };

  // Runs first, so the values it logs hold only the base values and the job's share.
  PlayerLogic::initProperty(set, templates, player.get("job"));
  addWorn(outfits::equipment, EquipLogic::ofEquip);
  set.add(bonus::ofRide(templates, player.get("rideExp")));
  set.add(TrainLogic::ofTraining(templates, player.get("b_train")));
  addWorn(outfits::starSouls, bonus::ofStarSoul);
  for (int track = 1; track <= HolywarLogic::tracks; ++track) {
    set.add(bonus::ofConstellation(templates, track, player.get("b_holywar", track).integer()));
  }
  for (const auto& [collectionId, entry] : player.get("b_petCo").map()) {
    set.add(PetCoLogic::ofCollection(templates, collectionId));
  }
  return set;
}

Property PropertyLogic::getBattlePetProperty(const Template& templates, const PlayerRecord& player,
                                             int petIndex) {
  Property set(templates);
  const auto addWorn = [&](const Outfit& outfit, BonusRule rule) {
    // Unlike the character's outfit, where each entry counts, only slots 1 to countedPetSlots are
    // read here. The key is made of the battle position and the slot, not of the pet.
    for (int slot = 1; slot <= outfit.countedPetSlots; ++slot) {
      set.add(
          rule(templates, player.get(outfit.ofPets.container, PartySlot{petIndex, slot}.key())));
    }
  };

  // Birth values, growth and training belong to the pet itself and need its id; what is worn does
  // not.
  const auto petId = PetLogic::getBattlePet(player, petIndex);
  if (petId) set.add(bonus::ofPet(templates, *petId, PetLogic::getLevel(player, *petId)));
  addWorn(outfits::equipment, EquipLogic::ofEquip);
  if (petId) set.add(TrainLogic::ofTraining(templates, player.get("b_trainp", *petId)));
  addWorn(outfits::starSouls, bonus::ofStarSoul);
  return set;
}

Property PropertyLogic::getCharProperty(const Template& templates, const Value& rawValues) {
  IdMap<double> values;
  for (const auto& [id, value] : rawValues.map()) values[id] = value.number();
  Property set(templates);
  // Replaces the base values that the constructor has set, so they are not counted on top of the
  // given ones.
  set.setProperty(std::move(values));
  return set;
}

int PowerLogic::getPower(const Template& templates, const PlayerRecord& player,
                         const Property& character) {
  double power = 0;
  const auto weigh = [&](const Property& set) {
    for (const Row* row : templates.getTemplate("Power")) {
      power += set.getProp(row->id()) * row->number("rate");
    }
  };

  weigh(character);
  for (const PartyMember& member : PetLogic::generateBattlePetData(player)) {
    // The character's set came in as an argument, so only pets are built and weighed here.
    if (member.isPet())
      weigh(PropertyLogic::getBattlePetProperty(templates, player, member.petIndex));
  }
  // Rounded up once, for the whole sum: 100.2 and 50.3 give 151, where rounding each would give
  // 152.
  return toInt(std::ceil(power));
}

}  // namespace zumel

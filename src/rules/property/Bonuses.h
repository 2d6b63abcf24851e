// What each source of strength adds to its owner's properties. Every function takes one element of
// the player record; nothing gives no bonus, and neither does a thing whose rows are missing.
#pragma once

#include "base/Value.h"
#include "rules/property/Property.h"

namespace zumel {

using BonusRule = Bonuses (*)(const Template&, const Value&);

namespace bonus {

inline constexpr int gemSockets = 4;

Bonuses ofJob(const Template& templates, const Value& job);
// What the pet is born with, and its growth.
Bonuses ofPet(const Template& templates, const Key& petId, int level);

// An equipment by itself, at its strengthening level, and with the gems that are set into it.
Bonuses ofBareEquip(const Template& templates, const Value& equip);
Bonuses ofEquip(const Template& templates, const Value& equip);
Bonuses ofGem(const Template& templates, const Value& gem);

// The bonus of the level that the experience reaches, without those of lower levels.
Bonuses ofRide(const Template& templates, const Value& rideExp);
// From a map of amounts by property id.
Bonuses ofTraining(const Template& templates, const Value& results);
Bonuses ofStarSoul(const Template& templates, const Value& soul);
// All lit levels of one track together.
Bonuses ofConstellation(const Template& templates, const Key& track, int level);
Bonuses ofPetCollection(const Template& templates, const Key& collectionId);

// Such as "攻击+40".
std::string describe(const Template& templates, const Bonuses& bonuses);

}  // namespace bonus
}  // namespace zumel

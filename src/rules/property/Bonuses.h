// What each source of strength adds to its owner's properties, and the pieces that the sources with
// homes of their own (the job, equipment, gems, training, pet collections) build theirs from. Every
// rule takes one element of the player record; nothing gives no bonus, and neither does a thing
// whose rows are missing.
#pragma once

#include "base/Value.h"
#include "rules/property/Property.h"

namespace zumel {

using BonusRule = Bonuses (*)(const Template&, const Value&);

namespace bonus {

void append(Bonuses& bonuses, const Bonuses& more);
// The amount of the property of that name.
Bonuses named(const Template& templates, const std::string& name, double amount);
// From a row whose columns are named after properties. Other columns are passed over.
Bonuses columnsOf(const Template& templates, const Row* row, double factor = 1);
// The amount that "PropertyValue" lists under a grade, such as "G3", for an item's property.
Bonuses graded(const Template& templates, const Row& item, const Id& grade, double factor = 1);
// The row of an element's "id"; none for nothing.
const Row* rowOf(const Template& templates, std::string_view table, const Value& item);

// What the pet is born with, and its growth.
Bonuses ofPet(const Template& templates, const Key& petId, int level);

// The bonus of the level that the experience reaches, without those of lower levels.
Bonuses ofRide(const Template& templates, const Value& rideExp);
Bonuses ofStarSoul(const Template& templates, const Value& soul);
// All lit levels of one track together.
Bonuses ofConstellation(const Template& templates, const Key& track, int level);

// Such as "攻击+40".
std::string describe(const Template& templates, const Bonuses& bonuses);

}  // namespace bonus
}  // namespace zumel

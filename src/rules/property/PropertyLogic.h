// Builds a party member's properties from the player record, and weighs them into combat power.
#pragma once

#include "rules/PlayerRecord.h"
#include "rules/property/Property.h"

namespace zumel {

namespace PropertyLogic {

Property getPlayerProperty(const Template& templates, const PlayerRecord& player);
// A battle slot's equipment and star souls count even while no pet stands in it.
Property getBattlePetProperty(const Template& templates, const PlayerRecord& player, int petIndex);
// Another character's, from the raw values by id that the server has sent of it. Kept with the
// other two, though no screen shows another character's set yet.
Property getCharProperty(const Template& templates, const Value& rawValues);

}  // namespace PropertyLogic

namespace PowerLogic {

// Of the whole party, given the character's properties.
int getPower(const Template& templates, const PlayerRecord& player, const Property& character);

}  // namespace PowerLogic
}  // namespace zumel

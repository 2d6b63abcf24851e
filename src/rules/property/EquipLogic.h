// What a worn piece of equipment adds to its wearer: its own property, grown with each level of
// strengthening, and the gems set into its sockets.
#pragma once

#include "base/Value.h"
#include "rules/property/Property.h"

namespace zumel {

namespace EquipLogic {

// The equipment by itself, at its strengthening level: the figure that its tooltip shows.
Bonuses ofBareEquip(const Template& templates, const Value& equip);
// With the gems that are set into it.
Bonuses ofEquip(const Template& templates, const Value& equip);

}  // namespace EquipLogic
}  // namespace zumel

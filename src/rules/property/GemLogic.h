// What a gem adds to the equipment that holds it. The amount depends on the gem's property and
// level alone, not on the equipment.
#pragma once

#include "base/Value.h"
#include "rules/property/Property.h"

namespace zumel {

namespace GemLogic {

// Sockets of each piece of equipment, numbered from 1.
inline constexpr int sockets = 4;

Bonuses ofGem(const Template& templates, const Value& gem);

}  // namespace GemLogic
}  // namespace zumel

// What a claimed pet collection adds to the character: the amount of its row of "PetCollect" on
// the property that the row names.
#pragma once

#include "base/Value.h"
#include "rules/property/Property.h"

namespace zumel {

namespace PetCoLogic {

Bonuses ofCollection(const Template& templates, const Key& collectionId);

}  // namespace PetCoLogic
}  // namespace zumel

// The character's own share of its properties: the base amounts of its job.
#pragma once

#include "base/Value.h"
#include "rules/property/Property.h"

namespace zumel {

namespace PlayerLogic {

// Adds the columns of the job's row of "PropertyConfig" to the set, and logs the value that
// counts of each property that it adds to.
void initProperty(Property& set, const Template& templates, const Value& job);

}  // namespace PlayerLogic
}  // namespace zumel

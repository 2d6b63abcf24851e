// The character's own share of its properties: the base amounts of its job.
#pragma once

#include "base/Value.h"
#include "rules/property/Property.h"

namespace zumel {

namespace PlayerLogic {

// The columns of the job's row of "PropertyConfig".
Bonuses ofJob(const Template& templates, const Value& job);

}  // namespace PlayerLogic
}  // namespace zumel

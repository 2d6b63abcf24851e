// What a training's saved result adds: the character's in `b_train`, each pet's under its id in
// `b_trainp`, both maps of amounts by property id.
#pragma once

#include "base/Value.h"
#include "rules/property/Property.h"

namespace zumel {

namespace TrainLogic {

Bonuses ofTraining(const Template& templates, const Value& results);

}  // namespace TrainLogic
}  // namespace zumel

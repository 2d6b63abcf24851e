// The events of the party's attributes, and the record fields that they are worked out from.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name PropChange = "PropChange";
inline constexpr Name PetPropChange = "PetPropChange";
inline constexpr Name b_pet = "b_pet";
inline constexpr Name b_battlePet = "b_battlePet";
inline constexpr Name b_petEquip = "b_petEquip";
inline constexpr Name b_train = "b_train";
inline constexpr Name b_trainp = "b_trainp";
inline constexpr Name rideExp = "rideExp";
inline constexpr Name b_holywar = "b_holywar";
inline constexpr Name b_petCo = "b_petCo";

}  // namespace zumel::EventConfig

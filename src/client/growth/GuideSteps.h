// The tutorial's steps that the training page and the equipment screen raise.
#pragma once

#include "client/item/GuideSteps.h"

namespace zumel::GuideConfig {

// Strengthening.
inline constexpr GuideStep equip_select{29};
inline constexpr GuideStep equip_strengthen{30};
inline constexpr GuideStep charPanel_close2{31};
inline constexpr GuideStep trace5{32};
// Advance.
inline constexpr GuideStep equipCreate_select{48};
inline constexpr GuideStep equip_select2{49};
inline constexpr GuideStep equip_create{50};
inline constexpr GuideStep equipPanel_close2{51};
inline constexpr GuideStep trace9{52};
// Gems, whose step of a touched gem the item slots raise.
inline constexpr GuideStep gemPanel_select{64};
inline constexpr GuideStep gemEquip_select{65};
inline constexpr GuideStep gem_click{66};
inline constexpr GuideStep charPanel_close5{68};
inline constexpr GuideStep trace12{69};
// Training.
inline constexpr GuideStep train_save{90};
inline constexpr GuideStep charPanel_close4{91};

}  // namespace zumel::GuideConfig

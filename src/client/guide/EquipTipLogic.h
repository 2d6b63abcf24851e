// Offers to put on a piece of equipment that enters the bag while its slot is empty.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class GuideLogic;

class EquipTipLogic : public Module {
 public:
  EquipTipLogic(Core& core, GuideLogic& guide);

 private:
  void showEquipTip(const Event& change) const;

  GuideLogic& guide_;
};

}  // namespace zumel

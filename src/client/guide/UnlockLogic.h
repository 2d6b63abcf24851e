// Announces the functions of the menus as a level or an accepted quest unlocks them. It must hear
// of a quest before the quest trace does, which its prompt holds back.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class UnlockLogic : public Module {
 public:
  explicit UnlockLogic(Core& core);

 private:
  void funcPop() const;
  void funcPopByQuest(const Event& change) const;
};

}  // namespace zumel

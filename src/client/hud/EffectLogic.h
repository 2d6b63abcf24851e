// Feedback that follows the record by itself: an icon for each item gained, and a light around the
// avatar on a new level.
#pragma once

#include <deque>

#include "client/core/Module.h"

namespace zumel {

class MainMenuToy;

class EffectLogic : public Module {
 public:
  EffectLogic(Core& core, const MainMenuToy& menu, Node& avatar);

 private:
  void addItem(const Event& change);
  void popItem();

  const MainMenuToy& menu_;
  std::deque<Id> itemList_;
  Subscription ticker_;
};

}  // namespace zumel

// The server's word on star souls: the open tooltip of the place that an advanced soul lies in
// shows its new level, experience and bonus. A sale of all that was drawn needs nothing more.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class TooltipManager;

class WainService : public Module {
 public:
  WainService(Core& core, const TooltipManager& tooltips);

  // "wain" is a soul that the character wears, "wainBag" one in the bag. A pet's souls have no
  // tooltip that follows them, so any other kind changes nothing.
  void onWainAdvance(const std::string& kind, const Value& soul);

 private:
  const TooltipManager& tooltips_;
};

}  // namespace zumel

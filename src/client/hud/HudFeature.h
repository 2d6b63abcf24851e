// What stands over the town for the whole login: the main screen, its banners and its effects.
#pragma once

#include "client/hud/Banners.h"
#include "client/hud/CloseKey.h"
#include "client/hud/EffectLogic.h"
#include "client/hud/MainUI.h"
#include "client/hud/PopupPower.h"

namespace zumel {

class HudFeature {
 public:
  HudFeature(Core& core, const PropertyManager& properties, Node& avatar);

  MainUI& mainUI;

 private:
  EffectLogic effects_;
  PopupPower power_;
  WorldMessage worldMessages_;
  NoticeMessage notices_;
  CloseKey closeKey_;
};

}  // namespace zumel

// The strengthening tab: an equipment of the party gains a level for gold, up to the character's
// level.
#pragma once

#include "client/growth/ForgeTab.h"

namespace zumel {

class Button;
class ChangeRow;
class Sprite;

class EquipStrengthenPanel : public ForgeTab {
 public:
  EquipStrengthenPanel(Core& core, ItemFeature& items, ForgeHighlight& highlight,
                       EquipPanel& screen);

 private:
  void reset(const Value& equip) override;
  void strengthen();
  // Nothing at the top level.
  std::optional<double> cost(const Value& equip) const;

  EquipPanel& screen_;
  Sprite* icon_;
  Label* name_;
  ChangeRow* level_;
  ChangeRow* bonus_;
  Label* cost_;
};

}  // namespace zumel

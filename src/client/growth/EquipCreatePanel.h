// The advance tab: an equipment becomes what its recipe names, for materials from the bag and gold.
// The server checks both; the tab only shows what the player has.
#pragma once

#include "client/growth/ForgeTab.h"

namespace zumel {

class ChangeRow;
class HaveNeedLabel;
class Sprite;

class EquipCreatePanel : public ForgeTab {
 public:
  EquipCreatePanel(Core& core, ItemFeature& items, ForgeHighlight& highlight);

 private:
  struct Material {
    Node* frame;
    Sprite* icon;
    Label* name;
    HaveNeedLabel* count;
  };

  void reset(const Value& equip) override;
  void showMaterial(Material& material, const Row& recipe, int number);

  Sprite* fromIcon_;
  Sprite* intoIcon_;
  std::vector<Material> materials_;
  ChangeRow* names_;
  ChangeRow* bonuses_;
  Label* cost_;
};

}  // namespace zumel

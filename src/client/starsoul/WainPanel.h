// The star-soul tab of the character sheet: on the left the souls that each party member wears, a
// page for each, and on the right the soul bag with the star energy. It says with a rising text
// when a soul has been put on, taken off or advanced.
#pragma once

#include "client/core/Module.h"
#include "engine/Node.h"

namespace zumel {

class ItemFeature;
class Panel;
class SheetMember;
class WainCell;
template <class Cell>
class CellContainer;

class WainPanel : public NodeOf<WainPanel>, public Module {
 public:
  // `sheet` is the screen that holds the tab, and `shown` follows its pages.
  WainPanel(Core& core, ItemFeature& items, const Panel& sheet, SheetMember& shown);

 private:
  void addBag(const Panel& sheet);
  void updateWainBag(const Event& change);
  void onWorn(const Event& change);
  void popup(std::string text);
  // "升级成功，攻击+8", when the change has raised a soul's level.
  std::optional<std::string> levelUpText(const Event& change) const;

  void openWainGetPanel();

  ItemFeature& items_;
  CellContainer<WainCell>* wainContainer_ = nullptr;
};

}  // namespace zumel

// The ultimate skill screen: the job's four ultimate skills, and the advance of the chosen one with
// miracle energy, which the seven elements give.
#pragma once

#include "client/core/Panel.h"
#include "client/skill/UltiCell.h"
#include "ui/Selection.h"

namespace zumel {

class Button;
class Label;
class Sprite;

class UltiPanel : public Panel {
 public:
  explicit UltiPanel(Core& core);

  void select(const UltiSlot& entry, int slot);
  CellContainer<UltiCell>& cells() const { return *cellContainer_; }
  Selection<int> selectedIndex;

 private:
  void reset(const Value& = {}) override;
  void onClose() override { showGuide(GuideConfig::trace4); }

  void onUltiUpdate();
  void onEquipUpdate();
  void advance();
  void openUltiResPanel();
  // What the chosen ultimate's next level costs; nothing at the top.
  std::optional<double> nextCost() const;
  void colourCost();

  CellContainer<UltiCell>* cellContainer_;
  std::optional<UltiSlot> currentData_;
  Sprite* icon_;
  Label *name_, *des_, *cost_;
  Button* advanceBtn_;
};

}  // namespace zumel

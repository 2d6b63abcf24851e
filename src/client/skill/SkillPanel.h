// The skill screen: the job's twelve skills and the three loaded into battle in one grid, the
// chosen one's details, and the buttons that advance, load and unload it. Only the server changes
// anything; the screen asks, and follows the record.
#pragma once

#include "client/core/Panel.h"
#include "client/skill/SkillCell.h"
#include "ui/Selection.h"

namespace zumel {

class Button;
class Label;
class Sprite;

class SkillPanel : public Panel {
 public:
  explicit SkillPanel(Core& core);

  // The cell calls this; `slot` is 1 to 15, as the requests count.
  void select(const SkillSlot& entry, int slot);
  // "卸下" for a loaded skill, else "装上".
  void setBtnState(const Id& skillId);

  // The server's answers, after the record has changed.
  void onLoadSkill(const Id& skillId) { setBtnState(skillId); }
  void onUnloadSkill(const Id& skillId);
  void onAdvanceSkill();

  CellContainer<SkillCell>& cells() const { return *cellContainer_; }
  // The slot of the skill whose details show.
  Selection<int> selectedIndex;

 private:
  void reset(const Value& = {}) override;
  void onClose() override;

  void addPane();
  LearnSkillLogic skills() const { return {templates(), player()}; }
  void onSkillUpdate();
  void startAction();
  void stopAction();

  void advanceSkill();
  void loadSkill();
  void unloadSkill();
  // The entry of the chosen slot, if one is chosen.
  const SkillSlot* chosenEntry() const;

  CellContainer<SkillCell>* cellContainer_;
  Sprite* icon_;
  Label *levelLabel_, *nameLabel_, *textLabel_, *infoLabel_;
  Button *advanceBtn_, *loadBtn_, *unloadBtn_;
};

}  // namespace zumel

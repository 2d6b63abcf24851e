// A slot of the skill screen: a class skill, or one of the three loaded into battle. It shows the
// skill's icon and level, bobs a mark while the skill can be advanced, and is framed while chosen.
#pragma once

#include "client/core/Module.h"
#include "client/skill/EventNames.h"
#include "client/skill/GuideSteps.h"
#include "rules/LearnSkillLogic.h"
#include "ui/CellContainer.h"
#include "ui/Pictures.h"

namespace zumel {

class LevelIcon;
class SelectionMark;
class SkillPanel;
class Sprite;

class SkillCell : public SlotCell, public Module {
 public:
  using Record = SkillSlot;
  static constexpr Size cellSize{101, 101};
  static inline const std::string backgroundImage = uiPicture("skill", "skillback");

  SkillCell(SkillPanel& panel, int slot);

  void setData(const Record& entry);
  const Record& data() const { return entry_; }
  bool empty() const { return entry_.skillId.empty(); }

  void onTap() override;
  void doSelect() override;
  // The mark that says the skill can be advanced now.
  void runAction(bool canAdvance);
  void stopAction() { runAction(false); }
  bool marked() const { return static_cast<bool>(mark_); }

 private:
  SkillPanel& panel_;
  Record entry_;
  SelectionMark& frame_;
  LevelIcon& icon_;
  NodeRef<Sprite> mark_;
};

}  // namespace zumel

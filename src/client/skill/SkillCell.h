// A slot of the skill screen: a class skill, or one of the three loaded into battle. It shows the
// skill's icon and level, bobs a mark while the skill can be advanced, and is framed while chosen.
#pragma once

#include "client/skill/EventNames.h"
#include "client/skill/GuideSteps.h"
#include "client/skill/SkillSlotCell.h"
#include "rules/LearnSkillLogic.h"
#include "ui/Pictures.h"

namespace zumel {

class SkillPanel;
class Sprite;

class SkillCell : public SkillSlotCell<SkillPanel, SkillSlot> {
 public:
  static constexpr Size cellSize{101, 101};
  static inline const std::string backgroundImage = uiPicture("skill", "skillback");

  SkillCell(SkillPanel& panel, int slot);

  void setData(const Record& entry) { show(entry); }
  void onTap() override;
  // The mark that says the skill can be advanced now.
  void runAction(bool canAdvance);
  void stopAction() { runAction(false); }
  bool marked() const { return static_cast<bool>(mark_); }

 private:
  NodeRef<Sprite> mark_;
};

}  // namespace zumel

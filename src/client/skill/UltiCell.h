// A slot of the ultimate skill screen. Where the job has no ultimate it promises one to come; the
// active one wears a mark.
#pragma once

#include "client/skill/EventNames.h"
#include "client/skill/GuideSteps.h"
#include "client/skill/SkillSlotCell.h"
#include "rules/LearnSkillLogic.h"

namespace zumel {

class Sprite;
class UltiPanel;

class UltiCell : public SkillSlotCell<UltiPanel, UltiSlot> {
 public:
  static constexpr Size cellSize{128, 128};

  UltiCell(UltiPanel& panel, int slot);

  void setData(const Record& entry);
  void onTap() override;
  void doActive(bool active);
  bool isActive() const;

 private:
  Node& toCome_;
  Sprite& active_;
};

}  // namespace zumel

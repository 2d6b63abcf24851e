// A slot of the ultimate skill screen. Where the job has no ultimate it promises one to come; the
// active one wears a mark.
#pragma once

#include "client/core/Module.h"
#include "client/skill/EventNames.h"
#include "client/skill/GuideSteps.h"
#include "rules/LearnSkillLogic.h"
#include "ui/CellContainer.h"

namespace zumel {

class LevelIcon;
class SelectionMark;
class Sprite;
class UltiPanel;

class UltiCell : public SlotCell, public Module {
 public:
  using Record = UltiSlot;
  static constexpr Size cellSize{128, 128};

  UltiCell(UltiPanel& panel, int slot);

  void setData(const Record& entry);
  const Record& data() const { return entry_; }
  bool empty() const { return entry_.skillId.empty(); }

  void onTap() override;
  void doSelect() override;
  void doActive(bool active);
  bool isActive() const;

 private:
  UltiPanel& panel_;
  Record entry_;
  SelectionMark& frame_;
  LevelIcon& icon_;
  Node& toCome_;
  Sprite& active_;
};

}  // namespace zumel

// What the slots of the skill and ultimate screens share: the skill's icon with its level, and the
// frame that shows while the slot is its panel's chosen one. An empty slot is never chosen.
#pragma once

#include <optional>

#include "client/core/Module.h"
#include "client/skill/LevelIcon.h"
#include "ui/CellContainer.h"
#include "ui/Pictures.h"
#include "ui/Selection.h"

namespace zumel {

// `Panel` has `selectedIndex` and `select(entry, slot)`; `Entry` a `skillId` and a `level`.
template <class Panel, class Entry>
class SkillSlotCell : public SlotCell, public Module {
 public:
  using Record = Entry;

  const Record& data() const { return entry_; }
  bool empty() const { return entry_.skillId.empty(); }
  void doSelect() override {
    if (!empty()) panel_.select(entry_, slot());
  }

 protected:
  SkillSlotCell(Panel& panel, int slot, Size size, Point badge)
      : SlotCell(panel.engine()),
        Module(panel.core()),
        panel_(panel),
        frame_(add<SelectionMark>(uiPicture("skill", "selected"), size, 20)),
        icon_(add<LevelIcon>(badge)) {
    frame_.follow<int>(panel.selectedIndex, [this, slot]() -> std::optional<int> {
      return empty() ? std::nullopt : std::optional(slot);
    });
  }

  // Shows the entry's skill, framed if the panel has chosen this slot.
  void show(const Record& entry) {
    entry_ = entry;
    icon_.show(empty() ? nullptr : templates().get("Skill", entry.skillId), entry.level);
    frame_.refresh();
  }

 private:
  Panel& panel_;
  Record entry_;
  SelectionMark& frame_;
  LevelIcon& icon_;
};

}  // namespace zumel

#include "client/skill/SkillCell.h"

#include "client/skill/LevelIcon.h"
#include "client/skill/SkillPanel.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/Selection.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr Point markPlace{36, 36};
constexpr double bobHeight = 20, bobSeconds = 0.5;

}  // namespace

SkillCell::SkillCell(SkillPanel& panel, int slot)
    : SlotCell(panel.engine()),
      Module(panel.core()),
      panel_(panel),
      frame_(add<SelectionMark>(uiPicture("skill", "selected"), cellSize, 20)),
      icon_(add<LevelIcon>(Point{30, -30})) {
  frame_.follow<int>(panel.selectedIndex, [this, slot]() -> std::optional<int> {
    return empty() ? std::nullopt : std::optional(slot);
  });
}

void SkillCell::setData(const Record& entry) {
  entry_ = entry;
  icon_.show(empty() ? nullptr : templates().get("Skill", entry.skillId), entry.level);
  frame_.refresh();
}

// A loaded slot that holds nothing keeps the selection where it was.
void SkillCell::onTap() {
  if (empty()) return;
  doSelect();
  showGuide(GuideConfig::skill_advance);
}

void SkillCell::doSelect() {
  if (!empty()) panel_.select(entry_, slot());
}

void SkillCell::runAction(bool canAdvance) {
  if (!canAdvance) return mark_.remove();
  if (mark_) return;
  auto& mark = add<Sprite>(skin("add")).at(markPlace).z(2);
  mark.run(
      forever(sequence({moveBy(bobSeconds, {0, bobHeight}), moveBy(bobSeconds, {0, -bobHeight})})));
  mark_ = mark;
}

}  // namespace zumel

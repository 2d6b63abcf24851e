/*
 * Adds to the common skill slot what happens on a tap, and a bobbing mark for a skill that can be
 * advanced.
 */
#include "client/skill/SkillCell.h"

#include "client/skill/SkillPanel.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr Point markPlace{36, 36};
constexpr double bobHeight = 20, bobSeconds = 0.5;

}  // namespace

SkillCell::SkillCell(SkillPanel& panel, int slot)
    : SkillSlotCell(panel, slot, cellSize, Point{30, -30}) {}

// A loaded slot that holds nothing keeps the selection where it was.
void SkillCell::onTap() {
  if (empty()) return;
  doSelect();
  showGuide(GuideConfig::skill_advance);
}

void SkillCell::runAction(bool canAdvance) {
  if (!canAdvance) return mark_.remove();
  // A mark that is already there goes on bobbing, so repeated calls neither stack marks nor
  // restart the motion.
  if (mark_) return;
  auto& mark = add<Sprite>(skin("add")).at(markPlace).z(2);
  // Up 20 and down 20 cancel out, so the mark does not drift.
  mark.run(
      forever(sequence({moveBy(bobSeconds, {0, bobHeight}), moveBy(bobSeconds, {0, -bobHeight})})));
  mark_ = mark;
}

}  // namespace zumel

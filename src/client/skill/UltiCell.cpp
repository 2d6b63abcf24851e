/*
 * Adds to the shared slot cell a banner for empty slots and a mark for the active ultimate, which
 * the panel switches through doActive.
 */
#include "client/skill/UltiCell.h"

#include "client/skill/UltiPanel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {

UltiCell::UltiCell(UltiPanel& panel, int slot)
    : SkillSlotCell(panel, slot, cellSize, Point{40, -40}),
      toCome_(add<Sprite>(uiPicture("skill", "ultiStreamer")).at(0, -34)),
      active_(add<Sprite>(uiPicture("ulti", "active")).at(-40, 40).z(3).hidden()) {
  // The background is added last, so it needs the negative order to lie behind the icon and the
  // banner.
  add<Sprite>(uiPicture("skill", "ultiBack")).z(-1);
  toCome_.add<Label>(20, "敬请期待").outlined().at(toCome_.size().center());
}

void UltiCell::setData(const Record& entry) {
  show(entry);
  toCome_.setVisible(empty());
}

void UltiCell::onTap() {
  if (empty()) return;
  doSelect();
}

void UltiCell::doActive(bool active) { active_.setVisible(active); }

bool UltiCell::isActive() const { return active_.visible(); }

}  // namespace zumel

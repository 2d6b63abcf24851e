#include "client/skill/UltiCell.h"

#include "client/skill/LevelIcon.h"
#include "client/skill/UltiPanel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/Selection.h"

namespace zumel {

UltiCell::UltiCell(UltiPanel& panel, int slot)
    : SlotCell(panel.engine()),
      Module(panel.core()),
      panel_(panel),
      frame_(add<SelectionMark>(uiPicture("skill", "selected"), cellSize, 20)),
      icon_(add<LevelIcon>(Point{40, -40})),
      toCome_(add<Sprite>(uiPicture("skill", "ultiStreamer")).at(0, -34)),
      active_(add<Sprite>(uiPicture("ulti", "active")).at(-40, 40).z(3).hidden()) {
  add<Sprite>(uiPicture("skill", "ultiBack")).z(-1);
  toCome_.add<Label>(20, "敬请期待").outlined().at(toCome_.size().center());
  frame_.follow<int>(panel.selectedIndex, [this, slot]() -> std::optional<int> {
    return empty() ? std::nullopt : std::optional(slot);
  });
}

void UltiCell::setData(const Record& entry) {
  entry_ = entry;
  icon_.show(empty() ? nullptr : templates().get("Skill", entry.skillId), entry.level);
  toCome_.setVisible(empty());
  frame_.refresh();
}

void UltiCell::onTap() {
  if (empty()) return;
  hideGuide();
  doSelect();
}

void UltiCell::doSelect() {
  if (!empty()) panel_.select(entry_, slot());
}

void UltiCell::doActive(bool active) { active_.setVisible(active); }

bool UltiCell::isActive() const { return active_.visible(); }

}  // namespace zumel

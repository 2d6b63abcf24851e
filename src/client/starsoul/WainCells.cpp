/*
 * Fills the slots that show star souls. Each setData looks up the soul's Item row and rewrites
 * what is visible, because a cell can be handed another record, an empty one included. A tap on a
 * temporary slot sends a request and leaves the slot as it is until new data comes.
 */
#include "client/starsoul/WainCells.h"

#include "client/item/ItemLogic.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/StarSoul.h"
#include "ui/Pictures.h"

namespace zumel {

WainCell::WainCell(TooltipManager& tooltips, const Style& style)
    : IconSlot(tooltips, {style.place, style.step, style.picture, {0, 14}}),
      name_(add<Label>(16).outlined().at(0, -29)),
      level_(add<Label>(14).outlined().at(0, -45)) {}

// Blank texts stand for an empty slot or an id without an Item row, so no earlier soul's name is
// left behind.
void WainCell::setData(const SlotItem& slot) {
  IconSlot::setData(slot);
  const Row* item = slot.empty() ? nullptr : templates().get("Item", slot.id());
  name_.setText(item ? item->text("name") : "");
  level_.setText(item ? "Lv." + slot.item["level"].text() : "");
}

WainTempCell::WainTempCell(Core& core)
    : SlotCell(core.engine),
      Module(core),
      content_(add<Group>().hidden()),
      icon_(content_.add<Sprite>().at(0, 12)),
      name_(content_.add<Label>(18).outlined().at(0, -46)) {
  // Part of the hidden group, so an empty slot loses its background too; z -1 puts it under the
  // icon and name added before it.
  content_.add<Sprite>(uiPicture("wain", "wainTempCell")).z(-1);
}

Color WainTempCell::nameColor(const Key& quality) {
  // Only the lowest quality differs from an item's: grey, where an item's is white.
  return quality.id() == "1" ? ColorConfig::plainItem : ItemLogic::getColor(quality);
}

void WainTempCell::setData(const SlotItem& slot) {
  data_ = slot;
  const Row* item = slot.empty() ? nullptr : templates().get("Item", slot.id());
  content_.setVisible(item);
  if (!item) return;
  icon_.setImage(ItemLogic::getIcon(*item));
  name_.colored(nameColor(item->text("color"))).setText(item->text("name"));
}

void WainTempCell::onTap() {
  if (data_.empty()) return;
  request(RPC::collectWain, slot());
  showGuide(GuideConfig::wainGetPanel_close);
}

}  // namespace zumel

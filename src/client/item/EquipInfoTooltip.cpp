/*
 * Writes an equipment's tooltip from top to bottom: title, own bonus, gems, description. The two
 * fill versions share addOwnBonus and differ in the value they give it, the owned item or a bare
 * one.
 */
#include "client/item/EquipInfoTooltip.h"

#include <fmt/format.h>

#include "client/item/ItemLogic.h"
#include "rules/property/Bonuses.h"
#include "rules/property/EquipLogic.h"
#include "rules/property/GemLogic.h"

namespace zumel {

void EquipTooltipBase::fill(const Row& item) {
  if (const int level = slot().item["level"].integer(); level > 0) {
    setTitle(fmt::format("{}  +{}", item.text("name"), level));
  }
  addOwnBonus(slot().item);

  addHeading("宝石属性");
  int freeSockets = GemLogic::sockets;
  for (const SlotItem& socket : ItemLogic::generateEquipGemDataList(slot())) {
    if (socket.empty()) continue;
    // Counted before the gem is looked up, so a gem without a template still takes up its socket.
    --freeSockets;
    if (const Row* gem = templates().get("Item", socket.id())) {
      addLine(gem->text("name") + "   " +
              bonus::describe(templates(), GemLogic::ofGem(templates(), socket.item)));
    }
  }
  if (freeSockets > 0) addLine(fmt::format("还可镶嵌{}颗宝石", freeSockets), ColorConfig::red);
  addDescription(item);
}

void EquipTooltipBase::addOwnBonus(const Value& equip) {
  addHeading("基础属性");
  addLine(bonus::describe(templates(), EquipLogic::ofBareEquip(templates(), equip)));
}

void EquipInfoTooltip::fill(const Row& item) {
  // A value with nothing but the id carries no level and no gems, so the bonus is that of a new
  // piece.
  addOwnBonus(Value::object({{"id", item.id()}}));
  addHeading(fmt::format("可镶嵌{}颗宝石", GemLogic::sockets));
  addDescription(item);
}

}  // namespace zumel

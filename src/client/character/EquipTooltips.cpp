/*
 * Gives equipment tooltips their buttons. Putting on and taking off pass both the character's and
 * the pets' request to the `SheetMember`, which picks by whom it shows.
 */
#include "client/character/EquipTooltips.h"

#include "client/character/SheetMember.h"
#include "net/rpc/Equipment.h"
#include "net/rpc/Item.h"
#include "rules/Bags.h"

namespace zumel {

EquipTooltip::EquipTooltip(Core& core, const SheetMember& shown)
    : EquipTooltipBase(core, "EquipTooltip") {
  addButton("装备", [this, &shown] {
    close();
    // The slot is read after `close`, so closing must leave it intact.
    shown.requestForMember(RPC::equipOn, RPC::petEquipOn, {slot().index});
  });
  addButton("出售", [this] {
    // Refused before `close`, so the tooltip stays open beside the message.
    if (player().level() < equipSellLevel) return showMessage("52");
    close();
    request(RPC::sellItem, bags::bag.name, slot().index);
  });
}

EquipOnTooltip::EquipOnTooltip(Core& core, SheetMember& shown)
    : EquipTooltipBase(core, "EquipOnTooltip") {
  addButton("卸下", [this, &shown] {
    close();
    shown.requestForMember(RPC::equipOff, RPC::petEquipOff, {slot().index});
  });
  // On another page the button would take off what someone else wears.
  keep(shown.turned.connect([this] { close(); }));
}

}  // namespace zumel

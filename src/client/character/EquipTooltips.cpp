#include "client/character/EquipTooltips.h"

#include "client/character/CharPanel.h"
#include "client/character/PartyPager.h"
#include "net/rpc/Equipment.h"
#include "net/rpc/Item.h"
#include "rules/Bags.h"

namespace zumel {
namespace {

PartyPager& sheetParty(Core& core) { return core.screens.get<CharPanel>().party(); }

}  // namespace

EquipTooltip::EquipTooltip(Core& core) : EquipTooltipBase(core, "EquipTooltip") {
  addButton("装备", [this, &party = sheetParty(core)] {
    close();
    party.requestForMember(RPC::equipOn, RPC::petEquipOn, {slot().index});
  });
  addButton("出售", [this] {
    if (player().level() < equipSellLevel) return showMessage("52");
    close();
    request(RPC::sellItem, bags::bag.name, slot().index);
  });
}

EquipOnTooltip::EquipOnTooltip(Core& core) : EquipTooltipBase(core, "EquipOnTooltip") {
  PartyPager& party = sheetParty(core);
  addButton("卸下", [this, &party] {
    close();
    party.requestForMember(RPC::equipOff, RPC::petEquipOff, {slot().index});
  });
  // On another page the button would take off what someone else wears.
  keep(party.turned.connect([this] { close(); }));
}

}  // namespace zumel

// Which party member's slot a worn equipment lies in, and how requests about it name that slot:
// by its number within the member, after the battle slot for a pet.
#pragma once

#include "client/item/SlotItem.h"
#include "net/Request.h"
#include "rules/Party.h"

namespace zumel {

class NetService;

// Nothing for a slot that lies in no container of worn things.
std::optional<PartySlot> wornSlot(const SlotItem& slot);

void requestForWorn(NetService& net, PartySlot slot, const RequestName& ofCharacter,
                    const RequestName& ofPet, Value::List more = {});

}  // namespace zumel

// Which party member's slot a worn equipment lies in, and how requests about it name that slot:
// by its number within the member, after the battle slot for a pet.
#pragma once

#include "client/item/SlotItem.h"
#include "net/Request.h"
#include "rules/Party.h"

namespace zumel {

class NetService;
struct Event;

// Nothing for a slot that lies in no container of worn things.
std::optional<PartySlot> wornSlot(const SlotItem& slot);
// Whether a change of the character's worn things (or, with `ofPets`, of the pets') is one of
// `slot` itself. A push of the whole container is a change of no slot.
bool changes(const Event& change, bool ofPets, const std::optional<PartySlot>& slot);

void requestForWorn(NetService& net, PartySlot slot, const RequestName& ofCharacter,
                    const RequestName& ofPet, Value::List more = {});

}  // namespace zumel

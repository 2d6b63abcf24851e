// Which party member's slot a worn equipment lies in, and how requests about it name that slot:
// by its number within the member, after the member's page of the party less one for a pet.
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

// The page of the party that shows a slot's owner: 1 for the character, then the pets in the
// party's order, so that a pet in the second battle slot is on page 2 while the first is empty.
// Nothing for a pet that is no longer in the party.
std::optional<int> partyPage(const PlayerRecord& player, PartySlot slot);

// Nothing is sent for a pet that is no longer in the party.
void requestForWorn(NetService& net, const PlayerRecord& player, PartySlot slot,
                    const RequestName& ofCharacter, const RequestName& ofPet,
                    Value::List more = {});

}  // namespace zumel

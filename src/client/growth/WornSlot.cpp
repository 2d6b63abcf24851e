/*
 * Ties a worn item to its owner and turns that into a request: wornSlot() finds the owner and
 * slot, partyPage() the owner's page, and requestForWorn() puts both before the caller's own
 * values.
 */
#include "client/growth/WornSlot.h"

#include <algorithm>

#include "client/core/EventBus.h"
#include "client/core/NetService.h"
#include "rules/BagType.h"

namespace zumel {

std::optional<PartySlot> wornSlot(const SlotItem& slot) {
  if (slot.key.empty()) return std::nullopt;
  if (slot.container == bags::petEquip.container) return PartySlot::ofPetKey(slot.key);
  // Pet index 0 stands for the character here, and changes() relies on it to tell the two kinds of
  // owner apart.
  if (slot.container == bags::equip.container) return PartySlot{0, Value(slot.key).integer()};
  return std::nullopt;
}

bool changes(const Event& change, bool ofPets, const std::optional<PartySlot>& slot) {
  return slot && !change.slot.empty() && (slot->petIndex != 0) == ofPets &&
         slot->key() == change.slot;
}

std::optional<int> partyPage(const PlayerRecord& player, PartySlot slot) {
  const std::vector<PartyMember> party = PetLogic::generateBattlePetData(player);
  const auto member = std::ranges::find(party, slot.petIndex, &PartyMember::petIndex);
  if (member == party.end()) return std::nullopt;
  return static_cast<int>(member - party.begin()) + 1;
}

void requestForWorn(NetService& net, const PlayerRecord& player, PartySlot slot,
                    const RequestName& ofCharacter, const RequestName& ofPet, Value::List more) {
  const std::optional<int> page = partyPage(player, slot);
  if (!page) return;
  // Both go in at the front, so the slot comes first: slot 3 on page 2 ends as 1, "3", then the
  // caller's values.
  more.insert(more.begin(), std::to_string(slot.slot));
  if (*page > 1) more.insert(more.begin(), *page - 1);
  net.send(*page == 1 ? ofCharacter : ofPet, more);
}

}  // namespace zumel

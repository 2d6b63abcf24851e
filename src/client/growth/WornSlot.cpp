#include "client/growth/WornSlot.h"

#include "client/core/EventBus.h"
#include "client/core/NetService.h"
#include "rules/BagType.h"

namespace zumel {

std::optional<PartySlot> wornSlot(const SlotItem& slot) {
  if (slot.key.empty()) return std::nullopt;
  if (slot.container == bags::petEquip.container) return PartySlot::ofPetKey(slot.key);
  if (slot.container == bags::equip.container) return PartySlot{0, Value(slot.key).integer()};
  return std::nullopt;
}

bool changes(const Event& change, bool ofPets, const std::optional<PartySlot>& slot) {
  return slot && !change.slot.empty() && (slot->petIndex != 0) == ofPets &&
         slot->key() == change.slot;
}

void requestForWorn(NetService& net, PartySlot slot, const RequestName& ofCharacter,
                    const RequestName& ofPet, Value::List more) {
  more.insert(more.begin(), std::to_string(slot.slot));
  if (slot.petIndex != 0) more.insert(more.begin(), slot.petIndex);
  net.send(slot.petIndex == 0 ? ofCharacter : ofPet, more);
}

}  // namespace zumel

/*
 * Works the party out anew from the player's record on every call, so the member shown follows the
 * record.
 */
#include "client/character/SheetMember.h"

#include "client/core/NetService.h"

namespace zumel {

std::optional<PartyMember> SheetMember::member() const {
  const auto party = PetLogic::generateBattlePetData(player());
  // Pages count from 1: page 1 is party[0], and in a party of 3 page 4 gives nobody.
  if (pageIndex_ < 1 || pageIndex_ > std::ssize(party)) return std::nullopt;
  return party[pageIndex_ - 1];
}

void SheetMember::requestForMember(const RequestName& ofCharacter, const RequestName& ofPet,
                                   Value::List arguments) const {
  if (const auto shown = member()) {
    const auto [name, addressed] = shown->request(ofCharacter, ofPet, std::move(arguments));
    core().net.send(name, addressed);
  }
}

void SheetMember::turnTo(int page) {
  pageIndex_ = page;
  turned();
}

}  // namespace zumel

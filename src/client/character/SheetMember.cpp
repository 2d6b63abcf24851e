#include "client/character/SheetMember.h"

#include "client/core/NetService.h"

namespace zumel {

std::optional<PartyMember> SheetMember::member() const {
  const auto party = PetLogic::generateBattlePetData(player());
  if (pageIndex_ < 1 || pageIndex_ > std::ssize(party)) return std::nullopt;
  return party[pageIndex_ - 1];
}

void SheetMember::requestForMember(const Request& ofCharacter, const Request& ofPet,
                                   Value::List arguments) const {
  if (const auto shown = member()) {
    const auto [name, addressed] = shown->request(ofCharacter, ofPet, std::move(arguments));
    core().net.call(name, addressed);
  }
}

void SheetMember::turnTo(int page) {
  pageIndex_ = page;
  turned();
}

}  // namespace zumel

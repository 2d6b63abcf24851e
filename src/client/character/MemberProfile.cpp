/*
 * Gathers what a card shows, from the player's record for the character, and from the "Pet" table
 * plus the player's record for a pet. A pet without a table row leaves the name and level empty.
 */
#include "client/character/MemberProfile.h"

#include "client/core/Core.h"
#include "data/Content.h"

namespace zumel {
namespace {

constexpr const char* characterQuality = "4";

}  // namespace

MemberProfile::MemberProfile(const Core& core, const PartyMember& member) {
  if (!member.isPet()) {
    name = core.player.text("name");
    level = "Lv" + core.player.text("level");
    quality = characterQuality;
    figure = core.content.resLogic().getCharResPack(core.player.data());
  } else if (const Row* pet = core.content.templates.get("Pet", member.id)) {
    name = pet->text("name");
    level = "Lv" + std::to_string(PetLogic::getLevel(core.player, member.id));
    quality = pet->text("color");
    figure = core.content.resLogic().getPetResPack(member.id);
  }
}

}  // namespace zumel

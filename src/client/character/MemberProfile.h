// How a party member is presented on a card, be it the character or a pet.
#pragma once

#include "data/ResLogic.h"
#include "rules/Party.h"

namespace zumel {

struct Core;

struct MemberProfile {
  MemberProfile(const Core& core, const PartyMember& member);

  std::string name;
  std::string level;  // "Lv12"
  Id quality;
  ResPack figure;
};

}  // namespace zumel

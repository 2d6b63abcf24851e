#include "client/item/WainLogic.h"

#include "rules/property/Bonuses.h"

namespace zumel {

std::array<bool, WainLogic::tiers> WainLogic::getWainBtnList() const {
  std::array<bool, tiers> lit;
  for (int tier = 1; tier <= tiers; ++tier) {
    lit[tier - 1] = player().get("b_wainBtn", "btn" + std::to_string(tier)) == 1;
  }
  return lit;
}

// A soul without a level, such as one that a bag holds as a plain item, has no next one.
WainLogic::Progress WainLogic::getNext(const Value& soul) const {
  if (!soul.has("level")) return {};
  const Row* kind = templates().get("Wain", soul["id"]);
  const Row* needs = templates().get("WainStrengthen", soul["level"]);
  const Bonuses bonuses = bonus::ofStarSoul(templates(), soul);
  if (!kind || !needs || bonuses.empty()) return {};
  return {needs->number("exp" + kind->text("type")), bonuses.front().amount};
}

// Requests name these slots by number, unlike those of the other bags.
SlotItems WainLogic::list(const BagType& bag, int slots) const {
  SlotItems souls;
  for (int slot = 1; slot <= slots; ++slot) souls.push_back(items_.slotAt(bag, slot, slot));
  return souls;
}

}  // namespace zumel

/*
 * Keeps a running attribute set for the character and for each battle pet, and announces changes.
 * The constructor computes the sets in full, then watches the record. Most changes swap one bonus
 * through `replace`, which removes the old share and adds the new; changes to the pets themselves
 * recompute a set through `rebuildPet`. Sets are updated before the event goes out, so listeners
 * can read them at once.
 */
#include "client/character/PropertyManager.h"

#include "client/character/EventNames.h"
#include "rules/RideLogic.h"
#include "rules/property/EquipLogic.h"
#include "rules/property/PetCoLogic.h"
#include "rules/property/PropertyLogic.h"
#include "rules/property/TrainLogic.h"

namespace zumel {
namespace {

using EventConfig::PetPropChange;
using EventConfig::PropChange;

// The character's place in `sets_`; the pets follow from 1, so a battle index serves directly as a
// position.
constexpr int character = 0;

// Guards every use of a pet index on `sets_`, where 0 would hit the character and a larger one
// would run past the end.
bool isBattleSlot(int petIndex) { return petIndex >= 1 && petIndex <= PetLogic::battleSlots; }

}  // namespace

PropertyManager::PropertyManager(Core& core) : Module(core) {
  sets_.push_back(PropertyLogic::getPlayerProperty(templates(), player()));
  for (int petIndex = 1; isBattleSlot(petIndex); ++petIndex) {
    sets_.push_back(PropertyLogic::getBattlePetProperty(templates(), player(), petIndex));
  }

  // Equipment raises the two events crosswise.
  followWorn(outfits::equipment, EquipLogic::ofEquip, PetPropChange, PropChange);
  followWorn(outfits::starSouls, bonus::ofStarSoul, PropChange, PetPropChange);
  followGrowth();
  followPets();
}

const Property* PropertyManager::find(const PartyMember& member) const {
  // The next line tests whether the optional holds a value, not whether it is zero, so the
  // character's 0 passes. A pet outside the battle party yields null.
  const auto petIndex = member.isPet() ? petIndexOf(member.id) : character;
  return petIndex ? &sets_[*petIndex] : nullptr;
}

int PropertyManager::getPower() const {
  return PowerLogic::getPower(templates(), player(), getPlayer());
}

void PropertyManager::followWorn(const Outfit& outfit, BonusRule rule,
                                 EventConfig::Name ofCharacter, EventConfig::Name ofPets) {
  watch(outfit.ofCharacter.container, [=, this](const Event& change) {
    // An event with an empty slot names no single piece to swap, so it is passed over.
    if (!change.slot.empty()) replace(character, rule, change, ofCharacter);
  });
  watch(outfit.ofPets.container, [=, this](const Event& change) {
    const auto [petIndex, slot] = PartySlot::ofPetKey(change.slot);
    // The key of a pet's piece holds both the battle index and the slot; slots beyond
    // `countedPetSlots` add nothing to the set.
    if (isBattleSlot(petIndex) && slot >= 1 && slot <= outfit.countedPetSlots) {
      replace(petIndex, rule, change, ofPets);
    }
  });
}

void PropertyManager::followGrowth() {
  watch(EventConfig::rideExp, [this](const Event& change) {
    const auto level = [&](const Value& exp) {
      return RideLogic::getLevel(templates(), exp.number());
    };
    // The bonus depends on the level, so experience gained within the same level changes nothing
    // and raises no event.
    if (level(change.value) > level(change.old))
      replace(character, bonus::ofRide, change, PropChange);
  });
  watch(EventConfig::b_train, [this](const Event& change) {
    replace(character, TrainLogic::ofTraining, change, PropChange);
  });
  watch(EventConfig::b_holywar, [this](const Event& change) {
    if (change.slot.empty() || change.value.isNull()) return;
    const auto lit = [&](const Value& level) {
      return bonus::ofConstellation(templates(), change.slot, level.integer());
    };
    // The bonus depends on the slot as well as the level, which a `BonusRule` is not given, so
    // both sides are worked out here.
    replace(character, lit(change.old), lit(change.value), PropChange);
  });
  watch(EventConfig::b_petCo, [this](const Event& change) {
    // Only the first appearance of an entry counts: the old value must be null and the new one
    // not. There is nothing to remove, hence the empty bonuses below.
    if (change.slot.empty() || change.value.isNull() || !change.old.isNull()) return;
    replace(character, {}, PetCoLogic::ofCollection(templates(), change.slot), PropChange);
  });
}

void PropertyManager::followPets() {
  watch(EventConfig::b_battlePet, [this](const Event& change) {
    for (int petIndex = 1; isBattleSlot(petIndex); ++petIndex) {
      // An empty slot stands for the whole container and rebuilds every occupied place, while a
      // change at "2" rebuilds only the second.
      const bool changed = change.slot.empty() || change.slot == Key(petIndex).id();
      if (changed && PetLogic::getBattlePet(player(), petIndex)) rebuildPet(petIndex);
    }
    // Sent once after the loop, so no listener sees some pets updated and others not yet.
    core().events.dispatch(PetPropChange);
  });
  watch(EventConfig::b_pet, [this](const Event& change) {
    // Here the slot is a pet's id, not its battle place, so it is translated first; pets outside
    // the battle party are ignored.
    if (const auto petIndex = petIndexOf(change.slot)) {
      rebuildPet(*petIndex);
      core().events.dispatch(PetPropChange);
    }
  });
  watch(EventConfig::b_trainp, [this](const Event& change) {
    if (const auto petIndex = petIndexOf(change.slot)) {
      replace(*petIndex, TrainLogic::ofTraining, change, PetPropChange);
    }
  });
}

void PropertyManager::replace(int petIndex, BonusRule rule, const Event& change,
                              EventConfig::Name event) {
  // One side may still be null, as when a piece is put on or taken off, so a rule has to accept
  // null.
  if (change.old.isNull() && change.value.isNull()) return;
  replace(petIndex, rule(templates(), change.old), rule(templates(), change.value), event);
}

void PropertyManager::replace(int petIndex, const Bonuses& old, const Bonuses& fresh,
                              EventConfig::Name event) {
  // `old` must equal what was added earlier, or a remainder would stay in the set until it is
  // computed afresh.
  sets_[petIndex].remove(old);
  sets_[petIndex].add(fresh);
  core().events.dispatch(event);
}

void PropertyManager::rebuildPet(int petIndex) {
  // Assigned in place, so a pointer given out by `find` still points at this pet's set.
  sets_[petIndex] = PropertyLogic::getBattlePetProperty(templates(), player(), petIndex);
}

std::optional<int> PropertyManager::petIndexOf(const Key& petId) const {
  const auto petIndex = PetLogic::getBattleIndex(player(), petId);
  return petIndex && isBattleSlot(*petIndex) ? petIndex : std::nullopt;
}

}  // namespace zumel

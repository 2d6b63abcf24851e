/*
 * Serves the ways to strengthen the character and the pets of the party: training, forging,
 * remaking equipment, and setting, removing and composing gems. The handlers first turn a
 * request's numbers into a place, a TrainPlace or a PartySlot, so that character and pets share
 * the same methods from there on. Training takes two requests: train charges for a candidate and
 * stores it, then saveTrain or cancelTrain settles it. The equipment methods read a piece through
 * worn, check the request and write a changed copy back through setWorn.
 */
#include "server/standin/GrowthRules.h"

#include <algorithm>
#include <cmath>

#include "net/rpc/Equipment.h"
#include "net/rpc/Gem.h"
#include "net/rpc/Training.h"
#include "rules/Bags.h"
#include "rules/property/GemLogic.h"
#include "server/standin/GainRules.h"

namespace zumel::server {
namespace {

// These ids lead to rows of "Property", whose names are in turn the columns read from the training
// rows.
constexpr const char* trainedProperties[] = {"112", "211", "221"};
constexpr double goldPerLevel = 1000;
// Indexed by the kind of training minus one. Kind 1 is paid in gold, so the first entry is not
// read; kind 3 costs 10 diamonds and kind 4 costs 100.
constexpr double diamondsOfKind[] = {0, 2, 10, 100};
constexpr int gemsPerCompose = 3;
constexpr int recipeMaterials = 3;

// Where the saved results and the candidate of the character or of a pet lie.
struct TrainPlace {
  // This refers to the caller's optional and does not own it, so a TrainPlace must not outlive the
  // call in which it was made.
  const std::optional<Id>& petId;

  const Value& get(const Player& player, std::string_view ofCharacter,
                   std::string_view ofPets) const {
    // The character's values fill a whole field, while those of the pets lie in one field under
    // each pet's id.
    return petId ? player.record().get(ofPets, *petId) : player.record().get(ofCharacter);
  }
  void set(Player& player, std::string_view ofCharacter, std::string_view ofPets,
           Value value) const {
    petId ? player.set(ofPets, *petId, std::move(value))
          : player.set(ofCharacter, std::move(value));
  }
  const Value& saved(const Player& player) const { return get(player, "b_train", "b_trainp"); }
  const Value& candidate(const Player& player) const {
    return get(player, "b_traint", "b_trainpt");
  }
};

// Only the party is trained, as only the party is shown on the sheet.
TrainPlace placeOf(const Player& player, const std::optional<Id>& petId) {
  require(!petId || PetLogic::isBattlePet(player.record(), *petId));
  return {petId};
}

// A candidate is pending if at least one of its values is not zero. Saving and cancelling both
// clear the field, so neither can be repeated on the same result.
bool isPending(const Value& candidate) {
  if (!candidate.isMap()) return false;
  return std::ranges::any_of(candidate.map(),
                             [](const auto& entry) { return entry.second.number() != 0; });
}

}  // namespace

GrowthRules::GrowthRules(World& world) : Rules(world) {
  on(RPC::train, [this](Player& player, const std::string& kind) { train(player, {}, kind); });
  on(RPC::petTrain, [this](Player& player, const Id& petId, const std::string& kind) {
    train(player, petId, kind);
  });
  on(RPC::saveTrain, [this](Player& player) { saveTrain(player, {}); });
  on(RPC::petSaveTrain, [this](Player& player, const Id& petId) { saveTrain(player, petId); });
  on(RPC::cancelTrain, [this](Player& player) { cancelTrain(player, {}); });
  on(RPC::petCancelTrain, [this](Player& player, const Id& petId) { cancelTrain(player, petId); });

  // Battle slot 0 stands for the character. The requests for pets name a page instead, which
  // battleSlotOfPage turns into a battle slot first.
  on(RPC::equipForge,
     [this](Player& player, int slot) { forge(player, petSlot(player, 0, slot)); });
  on(RPC::petEquipForge, [this](Player& player, int page, int slot) {
    forge(player, petSlot(player, battleSlotOfPage(player, page), slot));
  });
  on(RPC::equipCreate,
     [this](Player& player, int slot) { create(player, petSlot(player, 0, slot)); });
  on(RPC::petEquipCreate, [this](Player& player, int page, int slot) {
    create(player, petSlot(player, battleSlotOfPage(player, page), slot));
  });
  on(RPC::gemOn, [this](Player& player, int slot, int gemSlot) {
    gemOn(player, petSlot(player, 0, slot), gemSlot);
  });
  on(RPC::petGemOn, [this](Player& player, int page, int slot, int gemSlot) {
    gemOn(player, petSlot(player, battleSlotOfPage(player, page), slot), gemSlot);
  });
  on(RPC::gemOff, [this](Player& player, int slot, int socket) {
    gemOff(player, petSlot(player, 0, slot), socket);
  });
  on(RPC::petGemOff, [this](Player& player, int page, int slot, int socket) {
    gemOff(player, petSlot(player, battleSlotOfPage(player, page), slot), socket);
  });
  on(RPC::gemCompose, [this](Player& player, const Id& gemId) { compose(player, gemId); });
}

void GrowthRules::train(Player& player, const std::optional<Id>& petId,
                        const std::string& kind) const {
  const TrainPlace place = placeOf(player, petId);
  // The kind becomes part of a row's id and an index into the prices, so anything but a single
  // digit from 1 to 4 is refused before either use.
  require(kind.size() == 1 && kind[0] >= '1' && kind[0] <= '4');
  const int number = kind[0] - '0';
  const int level = petId ? PetLogic::getLevel(player.record(), *petId) : player.record().level();
  const Row& up = required(templates().get("PropertyValue", "TrainUp" + kind));
  const Row& down = required(templates().get("PropertyValue", "TrainDown" + kind));
  const Row& cap = required(templates().get("PropertyValue", "TrainCap"));

  Value candidate = Value::object();
  bool grows = false;
  for (const char* id : trainedProperties) {
    const std::string& name = required(templates().get("Property", id)).text("name");
    const double saved = place.saved(player)[id].number();
    // The limit grows with the level of whoever is trained: a cap of 10 at level 10 gives 100.
    const double most = cap.number(name) * level;
    const int rise = world().random.between(-down.integer(name), up.integer(name));
    // With 95 saved and a limit of 100, a rise of 8 ends at 100, and a fall never goes below 0. If
    // the saved value is already above the limit, it becomes the upper bound itself, so the limit
    // does not cut it down and the clamp's bounds stay in order.
    candidate.set(id, std::clamp(saved + rise, 0.0, std::max(most, saved)));
    grows |= saved < most;
  }
  // At least one property must still be below its limit. This comes before the charge, so training
  // that can bring nothing costs nothing.
  require(grows, "420");

  if (number == 1) {
    // The price follows the character's level even when a pet is trained: at level 20 it is 20000
    // gold.
    const double price = goldPerLevel * player.record().level();
    require(player.hasEnoughProp(price, "gold"), "6");
    player.add("gold", -price);
  } else {
    require(player.hasEnoughProp(diamondsOfKind[number - 1], "money"), "7");
    player.add("money", -diamondsOfKind[number - 1]);
  }
  // A new candidate replaces one that was still pending, and the saved values stay untouched until
  // saveTrain.
  place.set(player, "b_traint", "b_trainpt", std::move(candidate));
}

void GrowthRules::saveTrain(Player& player, const std::optional<Id>& petId) const {
  const TrainPlace place = placeOf(player, petId);
  const Value candidate = place.candidate(player);
  require(isPending(candidate));
  // The first save has no map to build on and starts an empty one. After that the candidate's
  // values, which are totals and not rises, replace the saved ones under the same ids.
  Value saved = place.saved(player).isMap() ? place.saved(player) : Value::object();
  for (const auto& [id, value] : candidate.map()) saved.set(id, value);
  place.set(player, "b_train", "b_trainp", std::move(saved));
  place.set(player, "b_traint", "b_trainpt", {});
}

// Drops the candidate and leaves the saved values alone. The price of the training is not given
// back.
void GrowthRules::cancelTrain(Player& player, const std::optional<Id>& petId) const {
  const TrainPlace place = placeOf(player, petId);
  require(isPending(place.candidate(player)));
  place.set(player, "b_traint", "b_trainpt", {});
}

void GrowthRules::forge(Player& player, PartySlot slot) const {
  const Value equip = worn(player, slot);
  const Row& item = required(templates().get("Item", equip["id"]));
  const int level = equip["level"].integer();
  // The price stands in the row of the level to be reached, in the column for the item's colour.
  // Going from level 4 to 5 reads row 5, and a missing row or column means that the piece can go
  // no further.
  const Row* next = templates().find("EquipStrengthen", level + 1);
  require(next && next->has("gold" + item.text("color")), "151");
  // The character's level limits pets' equipment too: at level 10 no piece is forged beyond 10.
  require(level + 1 <= player.record().level(), "c1");
  const double price = next->number("gold" + item.text("color"));
  require(player.hasEnoughProp(price, "gold"), "6");

  player.add("gold", -price);
  setWorn(player, slot, Value(equip).set("level", level + 1));
}

// Materials and gold go first and the new equipment last, so that the screen counts the bag anew
// when the slot changes.
void GrowthRules::create(Player& player, PartySlot slot) const {
  const Value equip = worn(player, slot);
  const Row& from = required(templates().find("Equip", equip["id"]));
  const Row& recipe = required(templates().find("EquipCreate", from.text("createId")));
  const Row& into = required(templates().find("Equip", recipe.text("createItem")));
  // The recipe's result is worn where the old one was.
  require(into.text("type") == from.text("type") && into.text("job") == from.text("job"));

  // All materials and the gold are checked before the second loop takes the first of them. A
  // recipe may leave some of its three item columns empty, and both loops pass over those.
  for (int i = 1; i <= recipeMaterials; ++i) {
    const std::string n = std::to_string(i);
    if (!recipe.has("item" + n)) continue;
    require(bags::count(player.record(), bags::bag, recipe.text("item" + n)) >=
                recipe.integer("num" + n),
            "8");
  }
  require(player.hasEnoughProp(recipe.number("cost"), "gold"), "6");

  for (int i = 1; i <= recipeMaterials; ++i) {
    const std::string n = std::to_string(i);
    if (recipe.has("item" + n)) {
      take(player, bags::bag, recipe.text("item" + n), recipe.integer("num" + n));
    }
  }
  player.add("gold", -recipe.number("cost"));
  player.add("ecNum", 1);
  // Only the id is replaced in the copy, so the new piece keeps the level and the gems of the old
  // one.
  setWorn(player, slot, Value(equip).set("id", into.id()));
}

void GrowthRules::gemOn(Player& player, PartySlot slot, int gemSlot) const {
  const Value equip = worn(player, slot);
  // The slot number comes from the request and is checked before it is used to look into the gem
  // bag.
  require(gemSlot >= 1 && gemSlot <= bags::capacity(player.record(), bags::gem));
  const Value gem = player.record().get(bags::gem.container, gemSlot);
  const Row& kind = required(templates().find("Gem", gem["id"]));

  std::optional<int> free;
  // Counting down leaves the lowest empty socket in free: with 2 and 3 empty, it ends as 2. The
  // loop does not stop at the first empty one, because each socket must also be checked for a gem
  // with the same "pro1", which is refused.
  for (int socket = GemLogic::sockets; socket >= 1; --socket) {
    const Value& set = equip["gems"][socket];
    if (set.isNull()) free = socket;
    const Row* other = set.isNull() ? nullptr : templates().find("Gem", set["id"]);
    require(!other || other->text("pro1") != kind.text("pro1"), "60");
  }
  require(free.has_value(), "60");

  // One gem leaves the stack: 5 become 4, and the last one empties the slot.
  player.set(
      bags::gem.container, gemSlot,
      gem["num"].integer(1) > 1 ? Value(gem).set("num", gem["num"].integer(1) - 1) : Value());
  // A piece that has no map of gems yet gets one here.
  Value gems = equip["gems"].isMap() ? equip["gems"] : Value::object();
  gems.set(*free, Value::object({{"id", kind.id()}, {"num", 1}}));
  setWorn(player, slot, Value(equip).set("gems", std::move(gems)));
}

void GrowthRules::gemOff(Player& player, PartySlot slot, int socket) const {
  const Value equip = worn(player, slot);
  require(socket >= 1 && socket <= GemLogic::sockets);
  // Copied before the socket is emptied, since the id is needed afterwards to put the gem back
  // into the bag.
  const Value gem = equip["gems"][socket];
  require(!gem.isNull());

  Value gems = equip["gems"];
  gems.set(socket, {});
  setWorn(player, slot, Value(equip).set("gems", std::move(gems)));
  rules<GainRules>().give(player, {Value::object({{"id", gem["id"]}, {"num", 1}})});
}

void GrowthRules::compose(Player& player, const Id& gemId) const {
  const Row& gem = required(templates().find("Gem", gemId));
  const Row& next = required(templates().find("Gem", gem.text("next")));
  // The gems may be spread over several slots: stacks of 1 and 2 are enough, as take goes through
  // the whole bag.
  require(bags::count(player.record(), bags::gem, gem.id()) >= gemsPerCompose, "c21");
  // Taking comes before giving so that a slot freed by the three gems can hold the new one, even
  // if the bag was full.
  take(player, bags::gem, gem.id(), gemsPerCompose);
  rules<GainRules>().give(player, {Value::object({{"id", next.id()}, {"num", 1}})});
}

// The screens name the pet by its place among the party's pets, 1 for the first: the same as its
// battle slot unless an earlier slot is empty.
int GrowthRules::battleSlotOfPage(const Player& player, int page) const {
  const std::vector<PartyMember> party = PetLogic::generateBattlePetData(player.record());
  // Entry 0 of the party is not a pet, so pages start at 1 and must stay below the size. With pets
  // in battle slots 1 and 3, page 2 gives battle slot 3.
  require(page >= 1 && static_cast<size_t>(page) < party.size());
  return party[static_cast<size_t>(page)].petIndex;
}

// The slot numbers are checked here, before a PartySlot is built from them, so worn and setWorn
// can use its key as it is. A pet's slot also needs a pet in that battle slot.
PartySlot GrowthRules::petSlot(const Player& player, int petIndex, int slot) const {
  const BagType& bag = bags::equip;
  if (petIndex == 0) {
    require(slot >= 1 && slot <= bags::capacity(player.record(), bag));
    return {0, slot};
  }
  require(petIndex >= 1 && petIndex <= PetLogic::battleSlots);
  require(PetLogic::getBattlePet(player.record(), petIndex).has_value());
  // A larger number would reach into the next pet's block.
  require(slot >= 1 && slot < outfits::equipment.countedPetSlots);
  return {petIndex, slot};
}

// Refuses unless the slot holds something listed in "Equip". The reference points into the
// player's record, so the callers copy the piece before they change anything.
const Value& GrowthRules::worn(const Player& player, PartySlot slot) const {
  const Value& equip =
      player.record().get(outfits::equipment.bag(slot.petIndex).container, slot.key());
  require(templates().find("Equip", equip["id"]) != nullptr);
  return equip;
}

void GrowthRules::setWorn(Player& player, PartySlot slot, Value equip) const {
  player.set(outfits::equipment.bag(slot.petIndex).container, slot.key(), std::move(equip));
}

// Goes through the slots from 1 upwards, with count as what is still owed. Taking 4 from stacks of
// 2 and 5 empties the first and leaves 3 in the second.
void GrowthRules::take(Player& player, const BagType& bag, const Id& itemId, int count) const {
  for (int slot = 1; count > 0 && slot <= bags::capacity(player.record(), bag); ++slot) {
    const Value held = player.record().get(bag.container, slot);
    if (held["id"].text() != itemId) continue;
    const int num = held["num"].integer(1);
    const int taken = std::min(num, count);
    player.set(bag.container, slot, taken == num ? Value() : Value(held).set("num", num - taken));
    count -= taken;
  }
  // The callers have counted beforehand, but create checks each material by itself. If two columns
  // name the same item and ask for 3 each, a bag with 4 passes both checks and the second call is
  // refused here.
  require(count == 0, "8");
}

}  // namespace zumel::server

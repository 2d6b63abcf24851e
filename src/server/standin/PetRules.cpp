/*
 * Answers the player's pet requests by checking them against the tables and the record, then
 * writing the changes to the record. Owned pets live in b_pet, the party in b_battlePet, free
 * draws in b_petExchange and claimed collections in b_petCo. A pet in the party has its level in
 * both of the first two, so strengthen keeps them in step. renewDraws runs on entry, on a timer
 * and before each draw, so that exchange finds the day's counts filled in.
 */
#include "server/standin/PetRules.h"

#include "base/Clock.h"
#include "base/MathUtil.h"
#include "base/TimeUtil.h"
#include "data/LevelCost.h"
#include "net/rpc/Account.h"
#include "rules/Party.h"
#include "rules/PetCollection.h"
#include "rules/PetDraws.h"

namespace zumel::server {
namespace {

constexpr const char* drawDay = "petDrawDay";
constexpr int renewalCheckSeconds = 60;

// drawPet looks a kind up here without a check for absence, so each kind that PetDraws::find
// accepts needs an entry.
const std::map<std::string, IdMap<double>, std::less<>> qualityWeights = {
    {"normal", {{"1", 60}, {"2", 30}, {"3", 10}}},
    {"advanced", {{"2", 40}, {"3", 35}, {"4", 20}, {"5", 5}}},
    {"super", {{"4", 50}, {"5", 35}, {"6", 15}}},
};

Value petEntry(const Id& petId, int level) {
  return Value::object({{"id", petId}, {"level", level}});
}

}  // namespace

PetRules::PetRules(World& world) : Rules(world) {
  when(world.entering, [this](Player& player) { renewDraws(player); });
  every(renewalCheckSeconds, [this](Player& player) { renewDraws(player); });

  on(RPC::petEmploy, [this](Player& player, const Id& petId) { employ(player, petId); });
  on(RPC::petStrengthen, [this](Player& player, const Id& petId) { strengthen(player, petId); });
  on(RPC::petSetBattle,
     [this](Player& player, const Id& petId, int slot) { setBattle(player, petId, slot); });
  on(RPC::petExitBattle, [this](Player& player, const Id& petId) { exitBattle(player, petId); });
  on(RPC::petExchange, [this](Player& player, const std::string& kind) { exchange(player, kind); });
  on(RPC::getPetCo, [this](Player& player, const Id& setId) { claimCollection(player, setId); });
}

void PetRules::employ(Player& player, const Id& petId) const {
  const Row& pet = required(templates().find("Pet", petId));
  // Hiring an owned pet again would set its level back to 1.
  require(!PetLogic::hasPet(player.record(), petId));
  const double cost = pet.number("petMoney");
  require(player.hasEnoughProp(cost, "petMoney"), "201");
  player.add("petMoney", -cost);
  player.add("pe", 1);
  player.set("b_pet", petId, petEntry(petId, 1));
  player.send(RPC::onPetEmploy, petId);
  player.send(RPC::onMessage, "202");
}

void PetRules::strengthen(Player& player, const Id& petId) const {
  const Row& pet = required(templates().find("Pet", petId));
  require(PetLogic::hasPet(player.record(), petId));
  const int level = PetLogic::getLevel(player.record(), petId);
  // The price stands in the column of the pet's colour, such as color3, and where there is no
  // price the pet cannot rise further.
  const auto cost = nextLevelCost(templates(), "PetValue", level, "color" + pet.text("color"));
  require(cost.has_value(), "407");
  require(player.hasEnoughProp(*cost, "petMoney"), "201");
  player.add("petMoney", -*cost);
  player.add("ps", 1);
  player.set("b_pet", petId, petEntry(petId, level + 1));
  // The party slot holds an entry of its own, which would otherwise keep the old level.
  if (const auto slot = PetLogic::getBattleIndex(player.record(), petId)) {
    player.set("b_battlePet", *slot, petEntry(petId, level + 1));
  }
  player.send(RPC::onPetStrengthen, petId);
  player.send(RPC::onMessage, "203");
}

// A pet that stands in the other slot moves, and one that stood in this slot leaves the party.
// What the slots wear belongs to the slots, so it stays where it is.
void PetRules::setBattle(Player& player, const Id& petId, int slot) const {
  require(PetLogic::hasPet(player.record(), petId));
  require(slot >= 1 && slot <= PetLogic::battleSlots);
  if (const auto old = PetLogic::getBattleIndex(player.record(), petId)) {
    if (*old == slot) return;
    // Without this the pet would stand in both slots: moving from 1 to 2 clears 1 and then
    // overwrites 2.
    player.set("b_battlePet", *old, {});
  }
  player.set("b_battlePet", slot, petEntry(petId, PetLogic::getLevel(player.record(), petId)));
}

int PetRules::battleSlotOf(const Player& player, const Id& petId) {
  const auto slot = PetLogic::getBattleIndex(player.record(), petId);
  require(slot && *slot <= PetLogic::battleSlots);
  return *slot;
}

void PetRules::exitBattle(Player& player, const Id& petId) const {
  const auto slot = PetLogic::getBattleIndex(player.record(), petId);
  require(slot.has_value());
  player.set("b_battlePet", *slot, {});
}

void PetRules::exchange(Player& player, const std::string& kind) const {
  const PetDraw& draw = required(PetDraws::find(kind));
  // The timed check may not have run yet since midnight.
  renewDraws(player);
  if (PetDraws::isFree(player.record(), draw, static_cast<double>(now()))) {
    Value counts = player.record().get("b_petExchange");
    const double moment = static_cast<double>(now());
    // A daily kind stores what is left, so 10 becomes 9, while a kind without a daily number
    // stores the moment of this free draw.
    counts.set(kind, draw.freePerDay ? counts[kind].number() - 1 : moment);
    player.set("b_petExchange", std::move(counts));
  } else {
    require(player.hasEnoughProp(draw.diamonds, "money"), "7");
    player.add("money", -draw.diamonds);
  }

  const Id petId = drawPet(kind);
  const Row& pet = required(templates().find("Pet", petId));
  player.send(RPC::onPetExchange, petId);
  // The entry of a pet already owned is not written, so its level stays.
  if (PetLogic::hasPet(player.record(), petId)) {
    player.add("petMoney", pet.number("petBack"));
    player.send(RPC::onPetOwn, petId);
  } else {
    player.add("pe", 1);
    player.set("b_pet", petId, petEntry(petId, 1));
  }
}

void PetRules::claimCollection(Player& player, const Id& setId) const {
  const Row& set = required(templates().find("PetCollect", setId));
  require(!PetCollection::isClaimed(player.record(), setId), "603");
  require(PetCollection::isComplete(player.record(), set), "16");
  player.set("b_petCo", setId, 1);
}

void PetRules::renewDraws(Player& player) const {
  const Value& counts = player.record().get("b_petExchange");
  const bool sameDay = isSameDay(static_cast<std::time_t>(player.note(drawDay).number()), now());
  // The day alone does not decide: a record that has no counts yet is filled even if the day
  // matches.
  if (sameDay && counts.has("normal")) return;
  player.setNote(drawDay, static_cast<double>(now()));
  // Starting from the old values keeps the time of the last free super draw, which a new day must
  // not reset.
  Value renewed = counts;
  for (const PetDraw& draw : PetDraws::kinds) {
    if (draw.freePerDay) renewed.set(draw.kind, draw.freePerDay);
  }
  // A time of 0 lies so far back that the first super draw is free.
  if (!renewed.has("super")) renewed.set("super", 0);
  player.set("b_petExchange", renewed);
}

Id PetRules::drawPet(const std::string& kind) const {
  const IdMap<double>& byQuality = qualityWeights.find(kind)->second;
  IdMap<int> count;
  const auto pets = templates().getTemplate("Pet");
  for (const Row* pet : pets) ++count[pet->text("color")];
  IdMap<double> weights;
  for (const Row* pet : pets) {
    const auto quality = byQuality.find(pet->text("color"));
    // If six pets share quality 2, each weighs 30 / 6 = 5 in a normal draw. A quality without pets
    // drops out, which raises the chances of the others.
    if (quality != byQuality.end())
      weights[pet->id()] = quality->second / count[pet->text("color")];
  }
  const auto petId = MathUtil::randomIndex(world().random, weights);
  require(petId.has_value());
  return *petId;
}

}  // namespace zumel::server

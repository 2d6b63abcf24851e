/*
 * Carries a soul through its stages: draw() puts it into the temporary bag, collect() moves it to
 * the main bag, and wear() and takeOff() move it between there and the player or a pet. sell()
 * turns souls into wainEnergy, which advance() spends on raising others. Slots are checked before
 * a soul is moved, and moves between bags go through Player::swap() with a free slot as the
 * target. Which tier can be drawn is kept as flags in b_wainBtn.
 */
#include "server/standin/StarSoulRules.h"

#include <algorithm>

#include "net/rpc/StarSoul.h"
#include "rules/Astrology.h"
#include "rules/Bags.h"
#include "server/standin/PetRules.h"

namespace zumel::server {
namespace {

using bags::wainBag;
using bags::wainTemp;

// The names are collected into a list of their own because sell() empties the container's slots as
// it goes.
std::vector<Id> filledSlots(const Player& player, const BagType& bag) {
  std::vector<Id> slots;
  for (const auto& [slot, soul] : player.record().get(bag.container).map()) slots.push_back(slot);
  return slots;
}

const BagType& advancedBag(const std::string& kind) {
  // The temporary bag is not among these, so a soul has to be collected before it can be advanced.
  for (const BagType* bag : {&wainBag, &bags::wain, &bags::petWain}) {
    if (bag->name == kind) return *bag;
  }
  throw Refusal("");
}

}  // namespace

StarSoulRules::StarSoulRules(World& world) : Rules(world) {
  // A new character can draw from the first tier only; draw() lights the others.
  when(world.created, [](Player& player) { player.set("b_wainBtn", astrology::flag(1), 1); });

  on(RPC::getWain, [this](Player& player, int tier) { draw(player, tier); });
  on(RPC::collectWain, [this](Player& player, int slot) { collect(player, slot); });
  on(RPC::sellAllWain, [this](Player& player) {
    player.send(RPC::onWainAllSell, sell(player, wainTemp, filledSlots(player, wainTemp)));
  });
  on(RPC::clearWainBag,
     [this](Player& player) { sell(player, wainBag, filledSlots(player, wainBag)); });
  on(RPC::sellWain, [this](Player& player, int slot) {
    // sell() prices whatever the slot holds, so an empty one has to be refused beforehand.
    require(player.record().get(wainBag.container).has(slot));
    sell(player, wainBag, {std::to_string(slot)});
  });

  // Index 0 stands for the player; a pet's index comes from its battle slot.
  on(RPC::wainOn, [this](Player& player, int slot) { wear(player, 0, slot); });
  on(RPC::petWainOn, [this](Player& player, const Id& petId, int slot) {
    wear(player, PetRules::battleSlotOf(player, petId), slot);
  });
  on(RPC::wainOff, [this](Player& player, int slot) { takeOff(player, {0, slot}); });
  on(RPC::petWainOff, [this](Player& player, const Id& petId, int slot) {
    takeOff(player, {PetRules::battleSlotOf(player, petId), slot});
  });

  // Worn by a pet, a soul is named by its whole key.
  on(RPC::advanceWain, [this](Player& player, const std::string& kind, int slot) {
    const BagType& bag = advancedBag(kind);
    advance(player, bag, slot);
    player.send(RPC::onWainAdvance, kind, player.record().get(bag.container, slot));
  });
}

void StarSoulRules::draw(Player& player, int tier) const {
  require(tier >= 1 && tier <= astrology::tiers);
  require(player.record().get("b_wainBtn", astrology::flag(tier)) == 1, "405");
  const auto free = bags::firstFreeSlot(player.record(), wainTemp);
  // The first free slot may lie beyond the bag's limit, which counts as full.
  require(free && *free <= astrology::tempSlots, "401");
  require(player.hasEnoughProp(astrology::price(tier), "gold"), "6");

  player.add("gold", -astrology::price(tier));
  const Row& soul = pickSoul(tier);
  player.set(wainTemp.container, *free,
             Value::object({{"id", soul.id()}, {"level", 1}, {"exp", 0}}));
  // A draw from tier 2 lights tier 3 and puts out tier 2. Tier 1 is never put out, so there is
  // always a way to start again, and the highest tier has no next one to light.
  if (tier < astrology::tiers) player.set("b_wainBtn", astrology::flag(tier + 1), 1);
  if (tier > 1) player.set("b_wainBtn", astrology::flag(tier), 0);
}

const Row& StarSoulRules::pickSoul(int tier) const {
  std::vector<const Row*> souls, ofTier;
  for (const Row* item : templates().getTemplate("Item")) {
    if (ItemKind{item->integer("bagType")} != ItemKind::StarSoul) continue;
    // An item without a "Wain" row is passed over, since wear() and advance() would both refuse
    // it.
    if (!templates().find("Wain", item->id())) continue;
    souls.push_back(item);
    const int quality = item->integer("color");
    // Tier 2 draws from qualities 2 and 3. If no soul has a fitting quality, the draw falls back
    // to all souls.
    if (quality == tier || quality == tier + 1) ofTier.push_back(item);
  }
  const auto& pool = ofTier.empty() ? souls : ofTier;
  require(!pool.empty(), "405");
  return *pool[world().random.between(0, static_cast<int>(pool.size()) - 1)];
}

void StarSoulRules::collect(Player& player, int tempSlot) const {
  require(tempSlot >= 1 && tempSlot <= astrology::tempSlots);
  require(player.record().get(wainTemp.container).has(tempSlot));
  const auto free = bags::firstFreeSlot(player.record(), wainBag);
  require(free && *free <= astrology::bagSlots, "402");
  player.swap(wainTemp, tempSlot, wainBag, *free);
}

// Only the item's price counts, not the soul's level or experience: three souls priced at 10 bring
// 30 energy at any level. An empty list brings 0.
double StarSoulRules::sell(Player& player, const BagType& bag, const std::vector<Id>& slots) const {
  double energy = 0;
  for (const Id& slot : slots) {
    energy += priceOf(player.record().get(bag.container, slot));
    player.set(bag.container, slot, {});
  }
  player.add("wainEnergy", energy);
  return energy;
}

// A member wears one soul of each kind.
void StarSoulRules::wear(Player& player, int petIndex, int bagSlot) const {
  const Value soul = player.record().get(wainBag.container, bagSlot);
  require(!soul.isNull() && templates().find("Wain", soul["id"]));
  const BagType& worn = outfits::starSouls.bag(petIndex);
  std::optional<PartySlot> free;
  // The loop goes on after finding a free slot, because the same soul may be worn further along:
  // with slot 1 free and its twin in slot 3, the request is refused.
  for (int slot = 1; slot <= bags::capacity(player.record(), worn); ++slot) {
    const Value& there = player.record().get(worn.container, PartySlot{petIndex, slot}.key());
    require(there["id"].text() != soul["id"].text(), "403");
    if (there.isNull() && !free) free = PartySlot{petIndex, slot};
  }
  require(free.has_value(), "404");
  player.swap(wainBag, bagSlot, worn, free->key());
}

void StarSoulRules::takeOff(Player& player, PartySlot worn) const {
  const BagType& from = outfits::starSouls.bag(worn.petIndex);
  // A larger number would reach into the next pet's block.
  require(worn.slot >= 1 && worn.slot <= bags::capacity(player.record(), from));
  require(player.record().get(from.container).has(worn.key()));
  // The soul needs room in the main bag, so with a full one it stays worn.
  const auto free = bags::firstFreeSlot(player.record(), wainBag);
  require(free && *free <= astrology::bagSlots, "402");
  player.swap(from, worn.key(), wainBag, *free);
}

void StarSoulRules::advance(Player& player, const BagType& bag, int slot) const {
  Value soul = player.record().get(bag.container, slot);
  require(!soul.isNull());
  const int level = soul["level"].integer(1);
  require(level < astrology::maxLevel, "407");
  const Row& kind = required(templates().find("Wain", soul["id"]));
  // The need is read from the row of the current level, in the column for the soul's type.
  const double needed =
      required(templates().find("WainStrengthen", level)).number("exp" + kind.text("type"));
  const double energy = player.record().number("wainEnergy");
  require(energy > 0, "406");

  // One request fills at most the current level, and energy beyond that is kept. If a level needs
  // 100 and the soul has 30, energy of 50 brings it to 80; energy of 90 spends 70, raises the
  // level and leaves 20.
  const double spent = std::min(energy, needed - soul["exp"].number());
  player.add("wainEnergy", -spent);
  const double exp = soul["exp"].number() + spent;
  // Experience counts within a level, so it starts again from 0 after a rise.
  soul.set("exp", exp >= needed ? 0 : exp);
  soul.set("level", exp >= needed ? level + 1 : level);
  player.set(bag.container, slot, soul);
}

double StarSoulRules::priceOf(const Value& soul) const {
  return required(templates().find("Item", soul["id"])).number("price");
}

}  // namespace zumel::server

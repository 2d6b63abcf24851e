/*
 * Handles the requests that earn and spend dragonMoney. Seeking or lighting an element sets its
 * flag in b_dragon and pays energy; once every element is lit, a summon clears the flags and pays
 * the miracle energy. An advance spends the balance on an ultimate's next level. Each method makes
 * its checks before its first change to the player.
 */
#include "server/standin/UltiRules.h"

#include "net/rpc/Skill.h"
#include "rules/DragonPearls.h"
#include "rules/LearnSkillLogic.h"

namespace zumel::server {
namespace {

constexpr int seeksOfANewcomer = 5;

bool isLit(const Player& player, int element) {
  return player.record().get("b_dragon", DragonPearls::key(element)).number() == 1;
}

void lightUp(Player& player, int element, int energy) {
  player.set("b_dragon", DragonPearls::key(element), 1);
  player.add("dragonMoney", energy);
}

}  // namespace

UltiRules::UltiRules(World& world) : Rules(world) {
  when(world.created, [](Player& player) { player.set("dragonNum", seeksOfANewcomer); });
  on(RPC::advanceUlti, [this](Player& player, int slot) { advance(player, slot); });
  on(RPC::getPearl, [this](Player& player) { player.send(RPC::onGetPearl, seek(player)); });
  on(RPC::lightPearl, [this](Player& player, int element) {
    light(player, element);
    player.send(RPC::onLightPearl);
  });
  on(RPC::callDragon, [this](Player& player) {
    summon(player);
    player.send(RPC::onCallDragon);
  });
}

// Nothing on the client chooses the active ultimate, so the first one advanced becomes it.
void UltiRules::advance(Player& player, int slot) const {
  const LearnSkillLogic skills(templates(), player.record());
  const std::vector<UltiSlot> slots = skills.generateUltiDataList();
  // Slots count from 1, so slot 1 reads slots[0]. The range is tested first, because the index
  // would otherwise run outside the list.
  require(slot >= 1 && slot <= std::ssize(slots) && !slots[slot - 1].skillId.empty());
  const UltiSlot& ulti = slots[slot - 1];
  // An ultimate without a level counts as 0, so its first advance goes to 1. The new level may
  // equal the player's own but not pass it: at player level 10, 9 to 10 is allowed and 10 to 11
  // refused.
  const int level = ulti.level.value_or(0) + 1;
  require(player.record().level() >= level, "503");

  const auto cost = skills.getCost(ulti.skillId, level);
  require(cost.has_value(), "407");
  require(player.hasEnoughProp(*cost, "dragonMoney"), "504");
  player.add("dragonMoney", -*cost);
  player.set("b_ulti", ulti.skillId, Value::object({{"id", ulti.skillId}, {"level", level}}));
  if (!skills.getUltiId()) player.set("activeUlti", slot);
}

int UltiRules::seek(Player& player) const {
  require(player.record().number("dragonNum") > 0);
  // Drawn without regard to what is lit: a repeat still uses up a seek and pays its energy, while
  // the flag just stays 1.
  const int element = world().random.between(1, DragonPearls::elements);
  player.add("dragonNum", -1);
  lightUp(player, element, DragonPearls::element(element).energy);
  return element;
}

void UltiRules::light(Player& player, int element) const {
  // The range test stands first, since flag and price are both looked up by element.
  require(element >= 1 && element <= DragonPearls::elements && !isLit(player, element));
  const DragonPearls::Element& price = DragonPearls::element(element);
  require(player.hasEnoughProp(price.price, "money"), "7");
  player.add("money", -price.price);
  lightUp(player, element, 2 * price.energy);
}

void UltiRules::summon(Player& player) const {
  for (int element = 1; element <= DragonPearls::elements; ++element) {
    require(isLit(player, element), "501");
  }
  // Without this reset the next summon would find the flags still set and pay again.
  player.set("b_dragon", Value::object());
  player.add("dragonMoney", DragonPearls::miracleEnergy);
}

}  // namespace zumel::server

/*
 * Connects the script engine to the player: the constructor defines the vocabulary and the action
 * that hands out pets and ultimates, and grant() runs a row's numbered columns and passes their
 * results on to GainRules. The action finds its player through the id in the script's environment.
 */
#include "server/standin/RewardRules.h"

#include "rules/Party.h"
#include "rules/Vocabulary.h"
#include "server/standin/GainRules.h"

namespace zumel::server {

RewardRules::RewardRules(World& world) : Rules(world) {
  defineVocabulary(scripts_, templates());

  scripts_.defineAction("Player:set", [this, &world](const ScriptCall& call) {
    Player& player = required(world.getPlayerById(call.env.player.id()));
    // Any other first argument matches neither test and changes nothing here.
    if (call[0] == "pet") givePet(player, call[1].text());
    if (call[0] == "ulti") giveUlti(player, call[1].integer());
  });
}

void RewardRules::grant(Player& player, const Row& row, std::string_view prefix, int count) const {
  const auto results = scripts_.execAll(row, prefix, count, {player.record(), row.id()});
  rules<GainRules>().give(player, GainRules::rewardsOf(results));
}

// A pet already owned is left as it is. A new one starts at the player's current level and takes
// the first empty battle slot: with slot 1 taken and 2 empty, it goes into 2. With all of them
// taken it is only owned.
void RewardRules::givePet(Player& player, const Id& petId) const {
  if (PetLogic::hasPet(player.record(), petId)) return;
  const Value pet = Value::object({{"id", petId}, {"level", player.record().level()}});
  player.set("b_pet", petId, pet);
  for (int slot = 1; slot <= PetLogic::battleSlots; ++slot) {
    if (!player.record().get("b_battlePet").has(slot)) return player.set("b_battlePet", slot, pet);
  }
}

void RewardRules::giveUlti(Player& player, int number) const {
  const Row& job = required(templates().get("BattleClass", player.record().get("job")));
  const Id& skillId = job.text("dazhao" + std::to_string(number));
  // A skill already known returns before activeUlti is touched, so a repeated reward does not
  // switch the active ultimate.
  if (Row::isNull(skillId) || player.record().get("b_ulti").has(skillId)) return;
  player.set("b_ulti", skillId, Value::object({{"id", skillId}, {"level", 1}}));
  player.set("activeUlti", number);
}

}  // namespace zumel::server

/*
 * Handles the request to raise one track by a level: it reads the row after the current level,
 * checks the character's level and holyMoney against it, then pays and stores.
 */
#include "server/standin/HolywarRules.h"

#include "net/rpc/Constellation.h"
#include "rules/HolywarLogic.h"

namespace zumel::server {
namespace {

constexpr const char* tooLittle = "11";
constexpr const char* cannotLight = "12";

}  // namespace

HolywarRules::HolywarRules(World& world) : Rules(world) {
  on(RPC::light, [this](Player& player, int track) { light(player, track); });
}

void HolywarRules::light(Player& player, int number) const {
  require(number >= 1 && number <= HolywarLogic::tracks);
  const Id track = std::to_string(number);
  const int level = player.record().get("b_holywar", track).integer();
  // Track 2 at level 3 reads row 4, columns level2 and cost2; without a next row the track is at
  // its end.
  const Row* next = templates().find("Holywar", level + 1);
  require(next, cannotLight);
  require(player.record().level() >= next->number("level" + track), cannotLight);
  const double cost = next->number("cost" + track);
  require(player.hasEnoughProp(cost, "holyMoney"), tooLittle);
  player.add("holyMoney", -cost);
  player.set("b_holywar", track, level + 1);
}

}  // namespace zumel::server

/*
 * Gives each pet of a tab a numeric rank and sorts the ranks in ascending order, so that one
 * comparison separates the groups and orders the pets within them.
 */
#include "client/pet/PetRoster.h"

#include <algorithm>

#include "data/Template.h"
#include "rules/Party.h"

namespace zumel::PetRoster {
namespace {

constexpr int battleRank = -20;

double rank(const PlayerRecord& player, const Row& pet) {
  const double quality = pet.number("color");
  // A pet in battle slot 2 ranks -18, an owned one of quality 3 ranks -4, and one of quality 3
  // still to hire ranks 3.
  if (const auto slot = PetLogic::getBattleIndex(player, pet.id())) return battleRank + *slot;
  return PetLogic::hasPet(player, pet.id()) ? -1 - quality : quality;
}

}  // namespace

std::vector<Id> tabList(const Template& templates, const PlayerRecord& player, int tab) {
  std::vector<std::pair<double, const Row*>> ranked;
  for (const Row* pet : templates.getTemplate("Pet")) {
    if (pet->integer("pos") == tab) ranked.emplace_back(rank(player, *pet), pet);
  }
  std::ranges::sort(ranked, [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->number("id") < b.second->number("id");
  });
  std::vector<Id> ids;
  for (const auto& [key, pet] : ranked) ids.push_back(pet->id());
  return ids;
}

}  // namespace zumel::PetRoster

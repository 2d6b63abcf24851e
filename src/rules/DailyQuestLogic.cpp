/*
 * Looks up the grade's factor and score, then scales experience and gold by the factor and the
 * level's tier; the score depends on the grade alone.
 */
#include "rules/DailyQuestLogic.h"

#include <cmath>

#include "base/NumberText.h"
#include "data/Template.h"

namespace zumel::DailyQuestLogic {
namespace {

constexpr double levelsPerTier = 10;
constexpr double shareOfLevelExp = 0.005;
constexpr double goldPerLevel = 1000;

struct Grade {
  double factor;
  int score;
};

}  // namespace

Reward getReward(const Template& templates, int level, const Key& grade) {
  static const IdMap<Grade> grades = {
      {"2", {1, 1}}, {"3", {1.2, 2}}, {"4", {1.5, 3}}, {"5", {1.8, 5}}, {"6", {2.4, 10}}};
  const auto found = grades.find(grade.id());
  if (found == grades.end()) return {};
  const auto [factor, score] = found->second;

  // Level 27 takes its gold from 20 and its experience from the row of level 30; level 30 uses 30
  // for both. Below 10 there is no gold.
  const double tierBelow = std::floor(level / levelsPerTier) * levelsPerTier;
  const double tierAbove = std::ceil(level / levelsPerTier) * levelsPerTier;
  const Row* limits = templates.get("MaxValue", toInt(tierAbove));
  // A missing row costs only the experience; gold and score are still paid.
  const double levelExp = limits ? limits->number("playerExp") : 0;
  return {std::ceil(levelExp * shareOfLevelExp * factor),
          std::ceil(goldPerLevel * tierBelow * factor), score};
}

}  // namespace zumel::DailyQuestLogic

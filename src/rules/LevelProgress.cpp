#include "rules/LevelProgress.h"

#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {

std::optional<LevelProgress> levelProgress(const Template& templates, const PlayerRecord& player) {
  const Row* reached = templates.find("MaxValue", player.level());
  const Row* next = templates.find("MaxValue", player.level() + 1);
  if (!reached || !next) return std::nullopt;
  const double base = reached->number("playerExp");
  return LevelProgress{player.number("exp") - base, next->number("playerExp") - base};
}

}  // namespace zumel

#include "rules/LevelProgress.h"

#include <cstdint>

#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {

std::optional<LevelProgress> levelProgress(const Template& templates, const PlayerRecord& player) {
  // A damaged record may claim the largest level there is: the next one is counted wide.
  const int64_t level = player.level();
  const Row* reached = templates.find("MaxValue", level);
  const Row* next = templates.find("MaxValue", level + 1);
  if (!reached || !next) return std::nullopt;
  const double base = reached->number("playerExp");
  return LevelProgress{player.number("exp") - base, next->number("playerExp") - base};
}

}  // namespace zumel

#include "data/LevelCost.h"

#include <limits>

#include "base/Value.h"
#include "data/Template.h"

namespace zumel {

std::optional<double> nextLevelCost(const Template& templates, std::string_view table, int level,
                                    std::string_view column) {
  // A level that a damaged record puts at the top of the numbers has no next.
  if (level == std::numeric_limits<int>::max()) return std::nullopt;
  const Row* next = templates.find(table, level + 1);
  if (!next) return std::nullopt;
  return Value(next->text(column)).toNumber();
}

}  // namespace zumel

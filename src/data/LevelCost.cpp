#include "data/LevelCost.h"

#include "base/Value.h"
#include "data/Template.h"

namespace zumel {

std::optional<double> nextLevelCost(const Template& templates, std::string_view table, int level,
                                    std::string_view column) {
  const Row* next = templates.find(table, level + 1);
  if (!next) return std::nullopt;
  return Value(next->text(column)).toNumber();
}

}  // namespace zumel

// What the next level of something costs, read from a table with one row per level.
#pragma once

#include <optional>
#include <string_view>

namespace zumel {

class Template;

// The number in `column` of the row for level + 1: nothing when there is no such row (the top
// level) or the row leaves the column empty, so that a missing price is never read as free.
std::optional<double> nextLevelCost(const Template& templates, std::string_view table, int level,
                                    std::string_view column);

}  // namespace zumel

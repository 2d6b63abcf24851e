// The grammar of the one-line expressions in behaviour trees: "getProp(110) < getProp(111) / 2".
//
// From loosest to tightest, and all from the left:  or and  |  <= >= ~= != == < >  |  + -  |
// * / % ^  |  ..  So "a or b and c" is "(a or b) and c", and "2 * 3 ^ 2" is 36.
#pragma once

#include <optional>
#include <string_view>

#include "battle/ai/dsl/AST.h"

namespace zumel::battle {

struct ParsedDSL {
  std::optional<AST> tree;
  std::string failure;  // Where there is no tree.
};

ParsedDSL parseDSL(std::string_view text);

}  // namespace zumel::battle

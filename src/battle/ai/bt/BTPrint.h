// Dumps of behaviour trees, for debugging. Kept for whoever debugs a tree: nothing in the game
// calls them.
#pragma once

#include "battle/ai/bt/BTNode.h"

namespace zumel::battle::BTPrint {

// The node's kind, name and children, as they are now.
Value describe(const BTNode& node);

// One line for each plain entry; a nested map goes on in the column after its key:
//
//   +a+x [1]
//   | +y [2]
//   +b [3]
std::string print(const Value& map);

}  // namespace zumel::battle::BTPrint

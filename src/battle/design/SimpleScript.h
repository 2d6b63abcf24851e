// The level hooks that a skill's `levelScript` names. The damage of a skill grows with the level
// that its hook gives.
#pragma once

#include <string_view>

namespace zumel::battle::SimpleScript {

// Both hooks, "level" and "petLevel", give 1 whatever the skill; "0" or no hook gives 0.
int exec(std::string_view hook);

}  // namespace zumel::battle::SimpleScript

// The rule that names a figure's animation by the path of its files, shared by the fight, its
// loader and the town's figures.
#pragma once

#include <string>
#include <string_view>

namespace zumel::BattleObjUtil {

// The path without its extension, which has five characters if it ends in "o" and else four.
std::string getKey(std::string_view path);

}  // namespace zumel::BattleObjUtil

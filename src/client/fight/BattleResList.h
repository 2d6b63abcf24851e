// Everything that a battle will draw, listed so that it can be loaded ahead and released
// afterwards.
#pragma once

#include <string>
#include <vector>

namespace zumel {

class Content;
class Value;

// Paths of pictures: the textures of animations, and last the tiles of the map.
using BattleResList = std::vector<std::string>;

// What has no row or no folder is reported as missing and left out.
BattleResList getBattleResList(const Content& content, const Value& battleData);

}  // namespace zumel

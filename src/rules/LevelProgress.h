// How far the character has come on the way from its level to the next.
#pragma once

#include <optional>

namespace zumel {

class PlayerRecord;
class Template;

// In experience, counted from the start of the level.
struct LevelProgress {
  double gained = 0;
  double needed = 0;
};

// Nothing at the highest level.
std::optional<LevelProgress> levelProgress(const Template& templates, const PlayerRecord& player);

}  // namespace zumel

// The boards of combat power, level and ladder place: the top ten of every character, online or
// not, and where the asking player stands on them.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class RankRules : public Rules {
 public:
  static constexpr size_t boardSize = 10;
  // How often one connection may ask for a board, and for its place on one.
  static constexpr Milliseconds lookInterval = 200;

  explicit RankRules(World& world);

  // The first ten characters' summaries, best first. Empty for a board that does not exist.
  Value::List board(const std::string& type) const;

 private:
  Value ownPlace(const Player& player, const std::string& type) const;
};

}  // namespace zumel::server

// The union's shop. A purchase takes the row's price once, whatever the count.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class UnionShop : public Rules {
 public:
  using Rules::Rules;

  // False, and nothing changed, at the first step that fails.
  bool buy(Player& player, const Id& shopId, int count);
};

}  // namespace zumel::server

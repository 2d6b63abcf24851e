// The shops. The currency shops sell the rows of "Shop" for ever; the mystery shop deals six rows
// of "Mystery" into the player's slots, anew each day and whenever the player pays for it.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class ShopRules : public Rules {
 public:
  static constexpr int mysterySlots = 6;
  static constexpr double mysteryRefreshPrice = 50;

  explicit ShopRules(World& world);

  // Six offers, no two alike while there are enough rows.
  void dealMystery(Player& player) const;

 private:
  void exchange(Player& player, const Id& shopRowId) const;
  void exchangeMystery(Player& player, int slot) const;
  void renewMystery(Player& player) const;
  // Takes the price once the goods have found room.
  void sell(Player& player, const Id& itemId, int count, std::string_view currency,
            double price) const;
};

}  // namespace zumel::server

// The arena ladder. Every character has a place, the newest the last; a few resting characters,
// made on the first start, fill it for a server's first players, and nobody ever logs into them.
// A player challenges one of the four above him, in a real fight against that character's stored
// or current record; a win takes the opponent's place, if it is still the one that was offered.
// Five tries a day, more for diamonds; the day's reward goes by the place.
#pragma once

#include <unordered_map>

#include "battle/BattleConfig.h"
#include "server/standin/Roster.h"
#include "server/world/PlayerStore.h"
#include "server/world/Rules.h"

namespace zumel::server {

class LadderRules : public Rules {
 public:
  static constexpr int triesPerDay = 5;
  static constexpr int opponentCount = 4;
  static constexpr int restingCharacters = 8;
  // How often one connection may look at the ladder: each look is a new offer of opponents.
  static constexpr Milliseconds lookInterval = 200;

  LadderRules(World& world, bool restingCharacters);

  // 0 for a character without a place.
  int placeOf(const Id& id) const;
  std::vector<Id> topPlaces(size_t count) const;
  // What a board or a card shows of the character; nothing for one that is unknown.
  Value summary(const Id& id);
  // Every character, as the boards see them.
  Roster& roster() { return *roster_; }

 private:
  // The stored account of a character who is not online.
  std::optional<PlayerStore::Account> stored(const Id& id) const;
  void seedRestingCharacters();
  void loadPlaces();
  void join(Player& player);
  void renew(Player& player) const;

  void sendLadder(Player& player);
  void challenge(Player& player, const Id& opponent);
  void buy(Player& player) const;
  void claim(Player& player) const;
  void settle(Player& player, const Value& battleData, battle::BattleResult result);
  void setPlace(const Id& id, int place);
  // What the places were before the transaction that is running, to be put back if it fails.
  void keepPlaces();

  std::vector<Id> places_;  // Place 1 first.
  std::unordered_map<Id, int> placeOf_;
  // Made once the resting characters are there.
  std::optional<Roster> roster_;
};

}  // namespace zumel::server

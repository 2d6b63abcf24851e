// A stand-in for login and character creation, for trying a scene out: each connection that asks
// gets a new character full of test values. The server does not load it; a test or a developer's
// own build does. At most ten such characters stand in the scene, and the eleventh sends the first
// away.
#pragma once

#include <deque>

#include "server/world/World.h"

namespace zumel::server {

class TestLogic {
 public:
  static constexpr size_t MAX_NUM = 10;

  explicit TestLogic(World& world) : world_(world) {}

  // Always asks for a character to be created.
  void onLogin(ConnectionId connection, const Id& playerId);
  // The job is always the first, whatever is asked, and the quest is always "quest0001".
  void createPlayer(ConnectionId connection, const Id& id, int occupation, const std::string& name);
  // Every kill that the quest counts is done at once.
  void onAcceptMission(Player& player, const Id& questId, Value quest);
  // As if the player's party had won, with ten of each enemy of the list fallen.
  void enterBattle(const Player& player, const Id& enemyListId);
  void setup() {}

  // Oldest first.
  const std::deque<Id>& idList() const { return idList_; }

 private:
  World& world_;
  std::deque<Id> idList_;
};

}  // namespace zumel::server

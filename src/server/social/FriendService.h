// A player's friend, black and enemy lists. Its messages ("onGetCharData", "onAddFriend",
// "onDelFriend") are for a client that has handlers for them. The lists are a field of their own:
// b_friend belongs to the chat's friends (ChatRules), which keep another shape there.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class FriendService : public Rules {
 public:
  enum Kind { FRIEND = 1, BLACK = 2, RECORD = 3, ENEMY = 4, STRANGER = 5 };

  static constexpr const char* container = "b_friendLists";

  using Rules::Rules;

  void getCharData(Player& player, const Value& idOrName) const;
  // An entry that is there already keeps its first time, but is announced again.
  void addFriend(Player& player, const Value& idOrName, int kind) const;
  void delFriend(Player& player, const Id& id, int kind) const;
};

}  // namespace zumel::server

// Chat and friends. The speaker is the connection's player, whatever the message says; lines are
// relayed as data, bounded in length, and must be valid UTF-8. Friends are mutual: both records
// list each other, and a pair that has come apart while one was away is mended when both are in.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class ChatRules : public Rules {
 public:
  // What the client's input takes, with room for what the word filter may leave.
  static constexpr size_t maxLineCharacters = 64;
  static constexpr size_t maxFriends = 50;

  explicit ChatRules(World& world);

 private:
  static Value charData(const Player& player);
  static bool isFriend(const Player& player, const Id& id);

  void talk(Player& player, int channel, const std::string& text) const;
  void talkTo(Player& player, const Id& peer, const std::string& text) const;
  void addFriend(Player& player, const Id& id) const;
  void removeFriend(Player& player, const Id& id) const;
  void mendFriends(Player& player) const;
  void tellFriends(const Player& player, const Value::List& message) const;
};

}  // namespace zumel::server

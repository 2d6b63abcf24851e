// Chat and friends. The speaker is the connection's player, whatever the message says; lines are
// relayed as data, bounded in length, and must be valid UTF-8. Control characters are left out of
// them, and one player's lines are limited in rate, so that nobody can flood those who listen.
//
// A friend list is its owner's alone: adding a friend puts the other in one's own list, and one
// appears in another's only when that player adds one in turn. Friends who have added each other
// are a pair; removing one ends only one's own side.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class ChatRules : public Rules {
 public:
  // What the client's input takes, with room for what the word filter may leave.
  static constexpr size_t maxLineCharacters = 64;
  static constexpr size_t maxFriends = 50;
  // A player may say so many lines at once, and then one for each so many seconds.
  static constexpr double linesAtOnce = 5, secondsPerLine = 1;

  explicit ChatRules(World& world);

 private:
  static Value charData(const Player& player);
  static bool isFriend(const Player& player, const Id& id);

  void talk(Player& player, int channel, const std::string& text);
  void talkTo(Player& player, const Id& peer, const std::string& text);
  // The line as it may be relayed; refuses one that may not.
  std::string line(const Player& player, const std::string& text);
  void addFriend(Player& player, const Id& id) const;
  void removeFriend(Player& player, const Id& id) const;
  // Those online who have the player in their lists.
  void tellWatchers(const Player& player, const Value::List& message) const;
  // Drops the allowances that have grown back in full.
  void forgetRegrown();

  struct Allowance {
    double lines = linesAtOnce;
    double since = 0;
  };
  IdMap<Allowance> allowances_;  // By player, while the server runs.
};

}  // namespace zumel::server

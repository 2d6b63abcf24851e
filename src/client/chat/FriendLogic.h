// The friends: who they are (the record's `b_friend`, kept by the server), the requests that change
// them, and the private channel's contacts, which follow them.
#pragma once

#include "client/chat/ChatModel.h"

namespace zumel {

class FriendLogic : public Module {
 public:
  FriendLogic(Core& core, ChatModel& chat);

  void addFriend(const Id& id) const;
  void removeFriend(const Id& id) const;
  bool isFriend(const Id& id) const;
  void getOnlineData() const;

 private:
  void seed();
  void onFriend(const Event& change);

  ChatModel& chat_;
  // Whom the player asked about last, to tell him once the server has done it.
  mutable Id asked_;
};

}  // namespace zumel

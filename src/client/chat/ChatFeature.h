// Chat and friends: the channels, the messages that fill them, and the chat screen.
#pragma once

#include "client/chat/ChatService.h"

namespace zumel {

class ChatFeature {
 public:
  explicit ChatFeature(Core& core);

  ChatModel model;
  ChatLogic logic;
  FriendLogic friends;

 private:
  ChatService service_;
};

}  // namespace zumel

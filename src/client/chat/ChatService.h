// The chat's messages from the world server: lines, private lines, and who comes and goes.
#pragma once

#include "client/chat/FriendLogic.h"

namespace zumel {

class ChatService : public Module {
 public:
  ChatService(Core& core, ChatModel& chat, const FriendLogic& friends);

 private:
  void onTalk(const Value::List& entries);

  ChatModel& chat_;
};

}  // namespace zumel

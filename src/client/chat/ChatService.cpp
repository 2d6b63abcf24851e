/*
 * Turns the server's chat and presence messages into calls on the model. A private line is sorted
 * by whether its sender is a friend when it arrives, while a batch of channel lines is filed
 * silently and announced at the end.
 */
#include "client/chat/ChatService.h"

#include <set>

#include "client/chat/EventNames.h"
#include "net/rpc/Chat.h"

namespace zumel {

ChatService::ChatService(Core& core, ChatModel& chat, const FriendLogic& friends)
    : Module(core), chat_(chat) {
  handle(RPC::ON,
         [this](const Value::Map& charData) { chat_.online(Value(charData)["id"].text()); });
  handle(RPC::OFF, [this](const Id& id) { chat_.offline(id); });
  handle(RPC::onTalk, [this](const Value::List& entries) { onTalk(entries); });
  // Keeps a reference to friends, which therefore has to outlive this service; ChatFeature
  // declares it earlier.
  handle(RPC::onTalkTo, [this, &friends](const Value::Map& sender, const std::string& text) {
    const Value charData(sender);
    const bool known = friends.isFriend(charData["id"].text());
    chat_.addData(known ? ChatLogic::PRIVATE : ChatLogic::STRANGER, charData, text, false);
  });
  handle(RPC::onTalkToReply,
         [this](const Id& peer, const std::string& text) { chat_.addTalkToReply(peer, text); });
}

// Each channel that got lines hears of them once, however many came.
void ChatService::onTalk(const Value::List& entries) {
  std::map<int, bool> changedByChannel;
  for (const Value& entry : entries) {
    const int channel = entry.at(0).integer();
    // addData would refuse such an entry too, but its channel would still enter the map and raise
    // OnTalk.
    if (!ChatModel::isChannel(channel) || !ChatPerson::from(entry.at(1))) continue;
    const bool changed = chat_.addData(channel, entry.at(1), entry.at(2).text(), true);
    // One change is enough: true, then false, stays true.
    changedByChannel[channel] |= changed;
  }
  for (const auto& [channel, changed] : changedByChannel) {
    if (changed) core().events.dispatch(EventConfig::OnCharTalk, {channel});
    core().events.dispatch(EventConfig::OnTalk, {channel});
  }
}

}  // namespace zumel

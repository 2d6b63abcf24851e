/*
 * Sends typed lines, filtered first, either to a channel or to a single peer.
 */
#include "client/chat/ChatLogic.h"

#include "net/rpc/Chat.h"

namespace zumel {

void ChatLogic::talk(int channel, const std::string& text) const {
  request(RPC::talk, channel, filter_.filterText(text));
}

void ChatLogic::talkTo(const Id& peer, const std::string& text) const {
  request(RPC::talkTo, peer, filter_.filterText(text));
}

}  // namespace zumel

#include "client/chat/FriendLogic.h"

#include "client/chat/EventNames.h"
#include "client/core/MessageService.h"
#include "net/rpc/Friend.h"

namespace zumel {

FriendLogic::FriendLogic(Core& core, ChatModel& chat) : Module(core), chat_(chat) {
  seed();
  watch(EventConfig::b_friend, [this](const Event& change) { onFriend(change); });
  handle(RPC::onfOnline,
         [this](const Value::Map& online) { chat_.setOnlineFriends(ChatLogic::PRIVATE, online); });
  // The lists follow b_friend, which the same request changes.
  ignore(RPC::onAddFriend);
  ignore(RPC::onDelFriend);
  // What a lookup of another character gives: nothing here asks for one.
  ignore(RPC::onGetCharData);
}

void FriendLogic::addFriend(const Id& id) const {
  asked_ = id;
  request(RPC::addFriend, id);
}

void FriendLogic::removeFriend(const Id& id) const {
  asked_ = id;
  request(RPC::removeFriend, id);
}

bool FriendLogic::isFriend(const Id& id) const {
  return player().get("b_friend").map().contains(id);
}

void FriendLogic::getOnlineData() const { request(RPC::fOnline); }

void FriendLogic::seed() {
  for (const auto& [id, friendData] : player().get("b_friend").map()) {
    if (auto person = ChatPerson::from(friendData))
      chat_.addChar(ChatLogic::PRIVATE, *person, false);
  }
  core().events.dispatch(EventConfig::OnCharTalk, {ChatLogic::PRIVATE});
  getOnlineData();
}

// The friend's id is the slot's, whatever the entry holds: a removal carries no new value, and the
// old one may be missing too. A push of the whole list seeds the contacts anew.
void FriendLogic::onFriend(const Event& change) {
  if (change.slot.empty()) {
    for (const ChatModel::Contact& contact : std::vector(chat_.getChars(ChatLogic::PRIVATE))) {
      if (!isFriend(contact->id)) chat_.removeChar(ChatLogic::PRIVATE, contact->id);
    }
    return seed();
  }
  // What the player asked for is told, as the button that asked only goes away.
  if (!asked_.empty() && change.slot == asked_) {
    asked_.clear();
    const Value& person = change.value.isNull() ? change.old : change.value;
    const std::string name = person["name"].text();
    core().messages.showMessage((change.value.isNull() ? "已删除好友 " : "已添加好友 ") + name);
  }
  if (change.value.isNull()) return chat_.removeChar(ChatLogic::PRIVATE, change.slot);

  ChatPerson person = ChatPerson::from(change.value).value_or(ChatPerson{change.slot});
  person.id = change.slot;
  if (chat_.addChar(ChatLogic::PRIVATE, person, false)) {
    core().events.dispatch(EventConfig::OnCharTalk, {ChatLogic::PRIVATE});
  }
  getOnlineData();
}

}  // namespace zumel

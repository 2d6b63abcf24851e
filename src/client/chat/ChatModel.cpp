/*
 * Files the chat's lines, keeps the contacts of each channel and raises events that name the
 * channel that changed. A received line passes through addData, which stores it, makes its speaker
 * a contact if he is new, and marks him unread in the per-peer channels. Channel ids start at 1
 * and channels_ at 0, so ids from callers are checked with isChannel before the lookup at id - 1.
 * Contacts are shared pointers, so a holder sees later changes of their state.
 */
#include "client/chat/ChatModel.h"

#include <algorithm>
#include <ranges>

#include "base/Utf8.h"
#include "client/chat/EventNames.h"

namespace zumel {
namespace {

// What the wire brings is drawn as it stands, but never more of it than a line can show.
constexpr size_t maxTextCharacters = 100, maxNameCharacters = 16;

std::string bounded(std::string_view text, size_t characters) {
  std::u32string decoded = utf8::decode(text);
  if (decoded.size() > characters) decoded.resize(characters);
  return utf8::encode(decoded);
}

void append(std::vector<ChatLine>& lines, ChatLine line) {
  // The oldest line goes before the new one is added, so a full list keeps its length. A
  // conversation that own lines have brought to 103 stays at 103 with the next received line.
  if (lines.size() >= ChatModel::maxLines) lines.erase(lines.begin());
  lines.push_back(std::move(line));
}

}  // namespace

std::optional<ChatPerson> ChatPerson::from(const Value& charData) {
  Id id = charData["id"].text();
  if (id.empty()) return std::nullopt;
  return ChatPerson{bounded(id, maxNameCharacters),
                    bounded(charData["name"].text(), maxNameCharacters),
                    charData["job"].integer(1)};
}

ChatModel::ChatModel(Core& core)
    : Module(core), self_{player().text("id"), player().text("name"), player().integer("job")} {}

bool ChatModel::isChannel(int channel) { return std::ranges::count(channelList, channel) > 0; }

bool ChatModel::hasSubModel(int channel) {
  return channel != ChatLogic::WORLD && channel != ChatLogic::GUILD;
}

bool ChatModel::addData(int channel, const Value& charData, std::string text, bool silent) {
  const auto sender = ChatPerson::from(charData);
  if (!isChannel(channel) || !sender) return false;

  Channel& store = channels_[channel - 1];
  append(hasSubModel(channel) ? store.conversations[sender->id] : store.lines,
         {*sender, bounded(text, maxTextCharacters)});
  // True for a speaker new to the channel. The player's own line adds no contact and gives false.
  bool changed = addChar(channel, *sender, true);
  if (hasSubModel(channel)) {
    // A new contact was just added, so getChar finds him. A known one turns unread only while his
    // conversation is not the open one: a line from the open contact leaves changed false and
    // raises OnTalk alone.
    if (changed) {
      getChar(channel, sender->id)->unread = true;
    } else if (const Contact known = getChar(channel, sender->id);
               known && isNewMessage(sender->id)) {
      known->unread = true;
      changed = true;
    }
  }
  if (silent) return changed;
  if (changed) raise(EventConfig::OnCharTalk, channel);
  raise(EventConfig::OnTalk, channel);
  return changed;
}

// The player's own lines stay whatever their number, and always under the private channel.
void ChatModel::addTalkToReply(const Id& peer, std::string text) {
  channels_[ChatLogic::PRIVATE - 1].conversations[peer].push_back(
      {self_, bounded(text, maxTextCharacters)});
  // The chat screen answers this event by reloading its open contact and thereby the conversation.
  // OnTalk would also mark the private tab while another tab is open.
  raise(EventConfig::OnCharTalk, ChatLogic::PRIVATE);
}

std::vector<ChatLine> ChatModel::getData(int channel, const Id& peer) const {
  if (!isChannel(channel)) return {};
  const Channel& store = channels_[channel - 1];
  const std::vector<ChatLine>* lines = &store.lines;
  if (hasSubModel(channel)) {
    const auto found = store.conversations.find(peer);
    if (found == store.conversations.end()) return {};
    lines = &found->second;
  }
  // Lines are stored oldest first, so the copy is made backwards.
  return {lines->rbegin(), lines->rend()};
}

bool ChatModel::addChar(int channel, const ChatPerson& person, bool online) {
  // Refuses an unknown channel, the player himself and an id already listed, whose contact then
  // keeps its online state as it was.
  if (!isChannel(channel) || person.id == self_.id || getChar(channel, person.id)) return false;
  auto contact = std::make_shared<ChatContact>(ChatContact{person});
  contact->on = online;
  channels_[channel - 1].contacts.push_back(std::move(contact));
  return true;
}

ChatModel::Contact ChatModel::getChar(int channel, const Id& id) const {
  if (!isChannel(channel)) return nullptr;
  for (const Contact& contact : channels_[channel - 1].contacts) {
    if (contact->id == id) return contact;
  }
  return nullptr;
}

void ChatModel::removeChar(int channel, const Id& id) {
  if (!isChannel(channel)) return;
  auto& contacts = channels_[channel - 1].contacts;
  const auto found = std::ranges::find(contacts, id, [](const Contact& each) { return each->id; });
  if (found == contacts.end()) return;
  // Only the contact goes. His conversation stays and can be read again once he is back in the
  // channel.
  contacts.erase(found);
  raise(EventConfig::OnCharTalk, channel);
}

const std::vector<ChatModel::Contact>& ChatModel::getChars(int channel) const {
  static const std::vector<Contact> none;
  return isChannel(channel) ? channels_[channel - 1].contacts : none;
}

ChatModel::Contact ChatModel::getCharData(const Id& id) const {
  for (const int channel : channelList) {
    if (Contact contact = getChar(channel, id)) return contact;
  }
  return nullptr;
}

void ChatModel::online(const Id& id) {
  // The contacts change first, so that listeners of presence already find the new state in them.
  setOnline(id, true);
  presence(id, true);
}

void ChatModel::offline(const Id& id) {
  setOnline(id, false);
  presence(id, false);
}

void ChatModel::setOnline(const Id& id, bool on) {
  for (const int channel : channelList) {
    if (const Contact contact = getChar(channel, id)) {
      contact->on = on;
      raise(EventConfig::OnCharTalk, channel);
    }
  }
}

void ChatModel::setOnlineFriends(int channel, const Value::Map& online) {
  bool changed = false;
  for (const Contact& contact : getChars(channel)) {
    const auto found = online.find(contact->id);
    // This only turns contacts on: one who is missing from the map, or false in it, keeps his
    // state. However many change, the channel is told once.
    if (found != online.end() && found->second.truthy()) {
      contact->on = changed = true;
    }
  }
  if (changed) raise(EventConfig::OnCharTalk, channel);
}

void ChatModel::raise(std::string_view event, int channel) {
  core().events.dispatch(event, {channel});
}

}  // namespace zumel

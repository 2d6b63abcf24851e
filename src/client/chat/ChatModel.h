// What the chat holds of its four channels: the lines of the world and guild channels, one
// conversation per peer in the private and stranger channels, and each channel's contacts with
// whether they are online and have spoken unread.
#pragma once

#include <array>
#include <memory>

#include "client/chat/ChatLogic.h"

namespace zumel {

// Another player as chat, presence and friend data name him.
struct ChatPerson {
  Id id;
  std::string name;
  int job = 1;

  // Null for a record without an id.
  static std::optional<ChatPerson> from(const Value& charData);
};

struct ChatContact : ChatPerson {
  bool on = false;
  bool unread = false;  // Only in the private and stranger channels.
};

struct ChatLine {
  ChatPerson sender;
  std::string text;
};

class ChatModel : public Module {
 public:
  using Contact = std::shared_ptr<ChatContact>;
  // Received lines push out the oldest beyond this many; the player's own do not.
  static constexpr size_t maxLines = 100;
  static constexpr std::array channelList{ChatLogic::WORLD, ChatLogic::GUILD, ChatLogic::PRIVATE,
                                          ChatLogic::STRANGER};

  explicit ChatModel(Core& core);

  static bool isChannel(int channel);
  // Whether the channel keeps one conversation per peer.
  static bool hasSubModel(int channel);

  // Files one received line. A silent call raises nothing and says whether the contacts changed.
  bool addData(int channel, const Value& charData, std::string text, bool silent);
  void addTalkToReply(const Id& peer, std::string text);
  // Newest first; for a per-peer channel the conversation with `peer`, empty if there is none.
  std::vector<ChatLine> getData(int channel, const Id& peer = {}) const;

  bool addChar(int channel, const ChatPerson& person, bool online);
  Contact getChar(int channel, const Id& id) const;
  void removeChar(int channel, const Id& id);
  // In the order of their arrival.
  const std::vector<Contact>& getChars(int channel) const;
  // The first contact with the id, searching the channels in their order.
  Contact getCharData(const Id& id) const;

  void online(const Id& id);
  void offline(const Id& id);
  void setOnlineFriends(int channel, const Value::Map& online);

  // The contact that the chat screen shows: its lines are read as they come.
  Contact openContact;
  // Whoever comes online (true) or goes, contact or not, for the lists of other features.
  Signal<const Id&, bool> presence;

 private:
  struct Channel {
    std::vector<ChatLine> lines;                 // world and guild
    IdMap<std::vector<ChatLine>> conversations;  // private and stranger, by peer
    std::vector<Contact> contacts;
  };

  bool isNewMessage(const Id& peer) const { return !openContact || openContact->id != peer; }
  void setOnline(const Id& id, bool on);
  void raise(std::string_view event, int channel);

  ChatPerson self_;
  std::array<Channel, channelList.size()> channels_;
};

}  // namespace zumel

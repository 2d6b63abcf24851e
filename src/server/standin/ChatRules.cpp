#include "server/standin/ChatRules.h"

#include "base/Utf8.h"
#include "net/rpc/Chat.h"
#include "net/rpc/Friend.h"

namespace zumel::server {
namespace {

constexpr int worldChannel = 1;

void requireLine(const std::string& text) {
  require(!text.empty() && utf8::isValid(text) &&
          utf8::length(text) <= ChatRules::maxLineCharacters);
}

}  // namespace

ChatRules::ChatRules(World& world) : Rules(world) {
  on(RPC::talk,
     [this](Player& player, int channel, const std::string& text) { talk(player, channel, text); });
  on(RPC::talkTo, [this](Player& player, const Id& peer, const std::string& text) {
    talkTo(player, peer, text);
  });
  on(RPC::addFriend, [this](Player& player, const Id& id) { addFriend(player, id); });
  on(RPC::removeFriend, [this](Player& player, const Id& id) { removeFriend(player, id); });
  on(RPC::fOnline, [this](Player& player) {
    Value::Map online;
    for (const auto& [id, entry] : player.record().get("b_friend").map()) {
      if (this->world().getPlayerById(id)) online[id] = true;
    }
    player.send(RPC::onfOnline, Value(std::move(online)));
  });

  when(world.entered, [this](Player& player) {
    mendFriends(player);
    tellFriends(player, RPC::ON(charData(player)));
  });
  when(world.leaving, [this](Player& player) { tellFriends(player, RPC::OFF(player.id())); });
}

Value ChatRules::charData(const Player& player) {
  const PlayerRecord& record = player.record();
  return Value::object(
      {{"id", player.id()}, {"name", record.text("name")}, {"job", record.get("job")}});
}

bool ChatRules::isFriend(const Player& player, const Id& id) {
  return player.record().get("b_friend").map().contains(id);
}

// Only the world channel is open to everyone; a guild's lines need a guild.
void ChatRules::talk(Player& player, int channel, const std::string& text) const {
  require(channel == worldChannel);
  requireLine(text);
  const Value line = Value::array({channel, charData(player), text});
  for (Player* listener : world().players()) listener->send(RPC::onTalk, Value::array({line}));
}

void ChatRules::talkTo(Player& player, const Id& peer, const std::string& text) const {
  requireLine(text);
  Player* other = world().getPlayerById(peer);
  require(other && other != &player);
  other->send(RPC::onTalkTo, charData(player), text);
  player.send(RPC::onTalkToReply, peer, text);
}

void ChatRules::addFriend(Player& player, const Id& id) const {
  Player& other = required(world().getPlayerById(id));
  require(&other != &player);
  if (isFriend(player, id)) return;
  require(player.record().get("b_friend").size() < maxFriends &&
          other.record().get("b_friend").size() < maxFriends);
  player.set("b_friend", id, charData(other));
  other.set("b_friend", player.id(), charData(player));
}

void ChatRules::removeFriend(Player& player, const Id& id) const {
  require(isFriend(player, id));
  player.set("b_friend", id, {});
  if (Player* other = world().getPlayerById(id)) other->set("b_friend", player.id(), {});
}

void ChatRules::mendFriends(Player& player) const {
  for (Player* other : world().players()) {
    if (other == &player) continue;
    const bool mine = isFriend(player, other->id()), theirs = isFriend(*other, player.id());
    if (mine && !theirs) player.set("b_friend", other->id(), {});
    if (theirs && !mine) other->set("b_friend", player.id(), {});
  }
}

void ChatRules::tellFriends(const Player& player, const Value::List& message) const {
  for (const auto& [id, entry] : player.record().get("b_friend").map()) {
    if (Player* other = world().getPlayerById(id); other && other != &player) {
      world().post(other->connection(), message);
    }
  }
}

}  // namespace zumel::server

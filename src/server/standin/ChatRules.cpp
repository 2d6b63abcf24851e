#include "server/standin/ChatRules.h"

#include "base/Utf8.h"
#include "net/rpc/Chat.h"
#include "net/rpc/Friend.h"
#include "server/util/ReadableText.h"

namespace zumel::server {
namespace {

constexpr int worldChannel = 1;
// Ids of the messages that the client shows.
constexpr const char* listFull = "f1";
constexpr const char* tooFast = "t1";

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

  when(world.entered, [this](Player& player) { tellWatchers(player, RPC::ON(charData(player))); });
  when(world.leaving, [this](Player& player) {
    tellWatchers(player, RPC::OFF(player.id()));
    forgetRegrown();
  });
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
void ChatRules::talk(Player& player, int channel, const std::string& text) {
  require(channel == worldChannel);
  const Value said = Value::array({channel, charData(player), line(player, text)});
  for (Player* listener : world().players()) listener->send(RPC::onTalk, Value::array({said}));
}

void ChatRules::talkTo(Player& player, const Id& peer, const std::string& text) {
  Player* other = world().getPlayerById(peer);
  require(other && other != &player);
  const std::string said = line(player, text);
  other->send(RPC::onTalkTo, charData(player), said);
  player.send(RPC::onTalkToReply, peer, said);
}

// What one has said stays counted when he leaves, or logging in again would start him afresh. An
// allowance that has grown back in full is as good as none, so the map holds only those who have
// spoken within the last few seconds.
void ChatRules::forgetRegrown() {
  const double now = world().host.clock.now();
  std::erase_if(allowances_, [now](const auto& entry) {
    const Allowance& allowance = entry.second;
    return allowance.lines + (now - allowance.since) / secondsPerLine >= linesAtOnce;
  });
}

// The allowance grows back with time, up to the lines at once. A line refused for its speed costs
// nothing, so one who waits is heard again.
std::string ChatRules::line(const Player& player, const std::string& text) {
  require(utf8::isValid(text) && utf8::length(text) <= ChatRules::maxLineCharacters);
  std::string clean = withoutHiddenCharacters(text);
  require(!clean.empty());
  const double now = world().host.clock.now();
  Allowance& allowance = allowances_[player.id()];
  allowance.lines = std::min(
      linesAtOnce, allowance.lines + std::max(0.0, now - allowance.since) / secondsPerLine);
  allowance.since = now;
  require(allowance.lines >= 1, tooFast);
  allowance.lines -= 1;
  return clean;
}

void ChatRules::addFriend(Player& player, const Id& id) const {
  // Whom one may ask is whoever speaks in the world channel, who may have left since.
  Player& other = required(world().getPlayerById(id), "40");
  require(&other != &player);
  if (isFriend(player, id)) return;
  require(player.record().get("b_friend").size() < maxFriends, listFull);
  player.set("b_friend", id, charData(other));
}

void ChatRules::removeFriend(Player& player, const Id& id) const {
  require(isFriend(player, id));
  player.set("b_friend", id, {});
}

void ChatRules::tellWatchers(const Player& player, const Value::List& message) const {
  for (Player* other : world().players()) {
    if (other != &player && isFriend(*other, player.id()))
      world().post(other->connection(), message);
  }
}

}  // namespace zumel::server

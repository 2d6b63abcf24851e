/*
 * Finds characters through CharacterDataCacher and keeps entries made from their records in one
 * field of the player's own record, which maps a list's name to entries by character id. Only the
 * kinds 1, 2 and 4 have a list there; for others, adding or deleting just sends the message.
 */
#include "server/social/FriendService.h"

#include "net/rpc/Friend.h"
#include "server/host/ServerLog.h"
#include "server/social/CharacterDataCacher.h"
#include "server/standin/SceneRules.h"

namespace zumel::server {
namespace {

// The list that a kind keeps, if it keeps one.
const char* listOf(int kind) {
  switch (kind) {
    case FriendService::FRIEND: return "friendList";
    case FriendService::BLACK: return "blackList";
    case FriendService::ENEMY: return "enemyList";
    default: return nullptr;
  }
}

// The lists are stored with the request, but not pushed: the messages say what changed.
void storeLists(Player& player, const std::string& list, const Id& id, const Value& entry) {
  // The field is copied, changed and set whole, so the other lists in it stay as they were.
  // delFriend passes a null entry.
  Value friends = player.record().get(FriendService::container);
  friends.set(list, Value(friends[list]).set(id, entry));
  player.setQuietly(FriendService::container, friends);
  player.save();
}

}  // namespace

void FriendService::getCharData(Player& player, const Value& idOrName) const {
  const auto found = rules<CharacterDataCacher>().getCharData(idOrName);
  if (found) player.send(RPC::onGetCharData, SceneRules::getDataForClient(*found));
}

void FriendService::addFriend(Player& player, const Value& idOrName, int kind) const {
  if (idOrName.text() == player.id()) {
    return Log::error("FriendService.addFriend can not add self" + idOrName.text());
  }
  const auto found = rules<CharacterDataCacher>().getCharData(idOrName);
  if (!found) return;
  // Taken from the record that was found, because the argument may be a name, while the lists are
  // keyed by id.
  const Id id = (*found)["id"].text();
  const Value entry = Value::object({{"id", id},
                                     {"name", (*found)["name"]},
                                     {"time", static_cast<double>(now())},
                                     {"occupation", (*found)["job"]}});
  if (const char* list = listOf(kind)) {
    if (!player.record().get(FriendService::container)[list].has(id))
      storeLists(player, list, id, entry);
  }
  player.send(RPC::onAddFriend, entry, kind);
}

void FriendService::delFriend(Player& player, const Id& id, int kind) const {
  // The character is not looked up, so an entry can go even when its character can no longer be
  // found.
  if (const char* list = listOf(kind)) storeLists(player, list, id, Value());
  player.send(RPC::onDelFriend, id, kind);
}

}  // namespace zumel::server

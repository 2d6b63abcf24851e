#include "server/social/CharacterDataCacher.h"

#include "server/host/ServerLog.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {

std::optional<Value> CharacterDataCacher::getCharData(const Value& idOrName) const {
  const Player* online = world_.getPlayerById(idOrName.text());
  Log::info("FriendService.getCharData 1");
  if (!online && idOrName.isText()) {
    online = world_.getPlayerByName(idOrName.text());
    Log::info("FriendService.getCharData 2");
  }
  if (online) {
    Log::info("FriendService.getCharData 3");
    return online->record().data();
  }
  Log::info("FriendService.getCharData 4");
  // Names are looked up online only: a stored character is found by its id.
  auto stored = world_.host.store.load(idOrName.text());
  if (stored) Log::info("FriendService.getCharData 5");
  return stored;
}

}  // namespace zumel::server

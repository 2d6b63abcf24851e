// What the stand-in's rules stand on: the players who are online, and the promise that whatever a
// request changes is stored as a whole or not at all, before any client hears of it.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "base/Random.h"
#include "data/Content.h"
#include "server/host/Modules.h"
#include "server/host/Timer.h"
#include "server/world/Player.h"

namespace zumel::server {

class PacketService;
class PlayerStore;

class World {
 public:
  struct Host {
    const Content& content;
    const Clock& clock;
    Clients& clients;
    PacketService& packets;
    Timer& timer;
    PlayerStore& store;
    Modules& modules;
  };

  explicit World(const Host& host);
  World(const World&) = delete;
  ~World();

  const Host host;
  Random random;

  // Each is raised inside a transaction. Nothing is pushed during the first two, since the client
  // is then sent the record whole.
  Signal<Player&> created;
  Signal<Player&> entering;
  Signal<Player&> entered;
  Signal<Player&> leaving;
  // After a request's rule has run, in its transaction: the place for counting what players do.
  Signal<Player&, std::string_view /*request*/> served;
  // Once a transaction that changed more than quiet fields of the player has been stored; also
  // for one who has just left, whose object lasts no longer than the call.
  Signal<Player&> stored;

  Player* getPlayerById(const Id& id) const;
  Player* getPlayerByCID(ConnectionId connection) const;
  Player* getPlayerByName(const std::string& name) const;
  // In the order in which they connected.
  std::vector<Player*> players() const;

  // Runs `change` as one transaction, or as part of the one that is running. If it throws, or its
  // changes cannot be stored, all is undone and the exception goes on to the caller.
  void transact(const std::function<void()>& change);
  // Goes out when the transaction has been stored.
  void post(ConnectionId to, Value::List message);
  void post(std::vector<ConnectionId> to, Value::List message);
  // Runs once the transaction has been stored and its messages have gone, or at once outside one;
  // never if it fails. For what follows from a change but need not be undone with it.
  void afterwards(std::function<void()> then);
  // For state other than players that must be stored with the transaction, or undone with it:
  // `save` runs as part of the commit, `undo` if the transaction fails. Once for each `key`.
  void join(const void* key, std::function<void()> save, std::function<void()> undo);

  enum class Arrival { New, Returning };
  void enterScene(ConnectionId connection, Value record, Value notes, Arrival arrival);
  // As when the connection closes: the player is stored and is gone.
  void leaveScene(ConnectionId connection);

 private:
  friend class Player;

  enum class Saving { Lazily, Now };
  // What a transaction puts back if it fails: the whole state where a change could touch anything,
  // and before that only the fields that were set quietly, so that a move copies no record.
  struct Undo {
    std::optional<Player::State> before;
    std::vector<std::pair<std::string, Value>> fields;  // Oldest first.
    Saving saving = Saving::Lazily;
  };
  struct Participant {
    std::function<void()> save, undo;
  };
  struct Transaction {
    std::map<Player*, Undo> changed;
    std::map<const void*, Participant> joined;
    std::vector<std::pair<std::vector<ConnectionId>, Value::List>> outbox;
    std::vector<std::function<void()>> afterwards;
  };

  void willChange(Player& player, Saving saving);
  void willSetQuietly(Player& player, std::string_view field);
  Undo& undoOf(Player& player, Saving saving);
  void commit();

  // Looked up for each request and each who is seen: by hash, and sorted where order matters.
  std::unordered_map<ConnectionId, std::unique_ptr<Player>> players_;
  std::optional<Transaction> transaction_;
  Subscription onClosed_;
};

}  // namespace zumel::server

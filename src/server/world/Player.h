// A player who is online. Rules change the record through it: each change is pushed to the client
// once the whole request has been stored, and undone if the request is refused.
#pragma once

#include "net/Request.h"
#include "rules/BagType.h"
#include "rules/PlayerRecord.h"
#include "server/host/Clients.h"

namespace zumel::server {

class World;

class Player {
 public:
  Player(World& world, ConnectionId connection, Value record, Value notes);

  Id id() const { return record().id(); }
  ConnectionId connection() const { return connection_; }
  const PlayerRecord& record() const { return state_.record; }

  // A value of nothing empties the field or slot. Setting what is there already pushes nothing.
  void set(std::string_view field, Value value);
  void set(std::string_view container, const Key& slot, Value value);
  void add(std::string_view field, double amount) { set(field, record().number(field) + amount); }
  // Exchanges two slots. The client does not take this for a gain.
  void swap(const BagType& bag1, const Key& slot1, const BagType& bag2, const Key& slot2);
  // For what the client knows already or is told otherwise. It is stored with the next other
  // change, and at the latest when the player leaves.
  void setQuietly(std::string_view field, Value value);
  // Stores such changes with this request after all.
  void save() { change(); }

  bool hasEnoughProp(double amount, std::string_view currency) const {
    return record().number(currency) >= amount;
  }

  // What rules remember about a player: stored and undone like the record, but never sent.
  const Value& note(std::string_view key) const { return state_.notes[key]; }
  void setNote(std::string_view key, Value value);

  // Goes out in order with the pushes.
  template <class... Args, class... Given>
  requires(Message<Args...>::Signature::template accepts<Given...>()) void send(
      const Message<Args...>& message, const Given&... arguments) {
    post(message(arguments...));
  }

 private:
  friend class World;

  struct State {
    PlayerRecord record;
    Value notes;
  };

  // The state, for a change that must be stored.
  State& change();
  void post(Value::List message);

  World& world_;
  ConnectionId connection_;
  State state_;
  bool inScene_ = false;  // Until then the client has no record to push to.
};

}  // namespace zumel::server

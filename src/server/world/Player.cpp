/*
 * Wraps a player's record and notes so that World hears of a change before it is made. The pushing
 * setters compare first, then write through change(), then send; messages reach World only once
 * the player is in the scene.
 */
#include "server/world/Player.h"

#include "net/rpc/Record.h"
#include "server/world/World.h"

namespace zumel::server {

Player::Player(World& world, ConnectionId connection, Value record, Value notes)
    : world_(world),
      connection_(connection),
      state_{PlayerRecord(std::move(record)), std::move(notes)} {}

void Player::set(std::string_view field, Value value) {
  if (record().get(field) == value) return;
  change().record.set(field, value);
  send(RPC::onDataChange, field, value);
}

void Player::set(std::string_view container, const Key& slot, Value value) {
  if (record().get(container, slot) == value) return;
  change().record.set(container, slot, value);
  send(RPC::onDataChange, Value::array({container, slot.id()}), value);
}

void Player::swap(const BagType& bag1, const Key& slot1, const BagType& bag2, const Key& slot2) {
  // Held as a copy, since the next line overwrites the first slot.
  const Value first = record().get(bag1.container, slot1);
  change().record.set(bag1.container, slot1, record().get(bag2.container, slot2));
  change().record.set(bag2.container, slot2, first);
  send(RPC::swap, bag1.name, slot1.id(), bag2.name, slot2.id());
}

void Player::setQuietly(std::string_view field, Value value) {
  world_.willSetQuietly(*this, field);
  state_.record.set(field, std::move(value));
}

void Player::setNote(std::string_view key, Value value) {
  if (note(key) != value) change().notes.set(key, std::move(value));
}

Player::State& Player::change() {
  // Must come before the write, while the state still holds the old values; callers therefore
  // fetch the state anew for each change.
  world_.willChange(*this, World::Saving::Now);
  return state_;
}

void Player::post(Value::List message) {
  if (inScene_) world_.post(connection_, std::move(message));
}

}  // namespace zumel::server

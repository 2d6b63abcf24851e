/*
 * Holds the players who are connected and runs every change to them as a transaction. The old
 * state is kept before a change, what is due is written to the store in one go at the end, and a
 * failure before that puts everything back. Messages and later work wait in the transaction until
 * it is stored, so clients hear only of changes that lasted.
 */
#include "server/world/World.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "net/rpc/Account.h"
#include "server/host/PacketService.h"
#include "server/host/TryCall.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {

World::World(const Host& services)
    : host(services),
      random(getMilliSeconds(services.clock)),
      onClosed_(services.clients.closed.connect([this](ConnectionId id) { leaveScene(id); })) {
  host.packets.findPlayersBy([this](ConnectionId id) { return getPlayerByCID(id); });
}

// The lookup given in the constructor captures `this`, so it must not outlive the world.
World::~World() { host.packets.findPlayersBy({}); }

Player* World::getPlayerById(const Id& id) const {
  for (const auto& [connection, player] : players_) {
    if (player->id() == id) return player.get();
  }
  return nullptr;
}

Player* World::getPlayerByCID(ConnectionId connection) const {
  const auto found = players_.find(connection);
  return found == players_.end() ? nullptr : found->second.get();
}

Player* World::getPlayerByName(const std::string& name) const {
  for (const auto& [connection, player] : players_) {
    if (player->record().text("name") == name) return player.get();
  }
  return nullptr;
}

std::vector<Player*> World::players() const {
  std::vector<Player*> all;
  all.reserve(players_.size());
  for (const auto& [connection, player] : players_) all.push_back(player.get());
  std::ranges::sort(all, {}, &Player::connection);
  return all;
}

void World::transact(const std::function<void()>& change) {
  // A nested call becomes part of the outer transaction. Its exception undoes nothing until it
  // reaches the outermost call, so catching it in between would keep the changes made so far.
  if (transaction_) return change();
  transaction_.emplace();
  try {
    change();
    commit();
  } catch (...) {
    for (auto& [player, undo] : transaction_->changed) {
      // The whole state goes back before the single fields, which may be older than it: if a field
      // was quietly set from 1 to 2 before the copy was taken, the copy holds 2 and the field's
      // own entry brings back 1.
      if (undo.before) player->state_ = std::move(*undo.before);
      for (auto& [field, value] : std::views::reverse(undo.fields)) {
        player->state_.record.set(field, std::move(value));
      }
    }
    for (auto& [key, participant] : transaction_->joined) participant.undo();
    transaction_.reset();
    throw;
  }
  // The transaction is closed first, so that whatever the calls below change starts a new one.
  Transaction done = std::move(*std::exchange(transaction_, std::nullopt));
  for (auto& [player, undo] : done.changed) {
    // The change is stored by now, so a failure here must neither undo it nor hold back the
    // messages.
    if (undo.before) tryCall([&] { stored(*player); });
  }
  for (const auto& [to, message] : done.outbox) host.clients.send(to, message);
  for (const auto& then : done.afterwards) tryCall(then);
}

void World::afterwards(std::function<void()> then) {
  if (!transaction_) return then();
  transaction_->afterwards.push_back(std::move(then));
}

void World::commit() {
  std::vector<const Player::State*> due;
  for (const auto& [player, undo] : transaction_->changed) {
    // Lazy changes alone write nothing; they are stored with the whole record the next time that
    // it is due, at the latest when the player leaves.
    if (undo.saving == Saving::Now) due.push_back(&player->state_);
  }
  if (due.empty() && transaction_->joined.empty()) return;
  // Players and joined records share one database transaction, so neither is stored without the
  // other.
  host.store.atomically([&] {
    for (const auto* state : due) host.store.save(state->record.data(), state->notes);
    for (auto& [key, participant] : transaction_->joined) participant.save();
  });
}

void World::post(ConnectionId to, Value::List message) {
  post(std::vector{to}, std::move(message));
}

void World::post(std::vector<ConnectionId> to, Value::List message) {
  if (to.empty()) return;
  // Outside a transaction this makes one of its own, and the message goes out when it ends.
  transact([&] { transaction_->outbox.emplace_back(std::move(to), std::move(message)); });
}

void World::join(const void* key, std::function<void()> save, std::function<void()> undo) {
  if (!transaction_) throw std::logic_error("World::join outside World::transact");
  transaction_->joined.try_emplace(key, Participant{std::move(save), std::move(undo)});
}

World::Undo& World::undoOf(Player& player, Saving saving) {
  if (!transaction_) throw std::logic_error("a player was changed outside World::transact");
  Undo& undo = transaction_->changed[&player];
  // Only ever raised, so a later change cannot weaken what an earlier one asked for.
  undo.saving = std::max(undo.saving, saving);
  return undo;
}

void World::willChange(Player& player, Saving saving) {
  Undo& undo = undoOf(player, saving);
  if (!undo.before) undo.before = player.state_;
}

void World::willSetQuietly(Player& player, std::string_view field) {
  Undo& undo = undoOf(player, Saving::Lazily);
  // The first value kept is the one to go back to, so later changes to the same field add nothing.
  if (undo.before ||
      std::ranges::any_of(undo.fields, [&](auto& kept) { return kept.first == field; }))
    return;
  undo.fields.emplace_back(field, player.record().get(field));
}

void World::enterScene(ConnectionId connection, Value record, Value notes, Arrival arrival) {
  auto& player = *(players_[connection] = std::make_unique<Player>(
                       *this, connection, std::move(record), std::move(notes)));
  try {
    transact([&] {
      // Comes first, so that an undo restores the record as it arrived, and the player is saved
      // even if no listener changes anything.
      willChange(player, Saving::Now);
      if (arrival == Arrival::New) created(player);
      entering(player);
      player.inScene_ = true;
      // Sent after `entering`, so that the client gets the record with what that has changed.
      player.send(RPC::onEnterScene, player.record().data(), host.clock.seconds());
      entered(player);
    });
  } catch (...) {
    players_.erase(connection);
    throw;
  }
}

void World::leaveScene(ConnectionId connection) {
  // From here on lookups no longer find the player, while the node keeps it alive until the end. A
  // second call for the same connection does nothing.
  const auto node = players_.extract(connection);
  if (!node) return;
  Player& player = *node.mapped();
  // Neither may throw: the others who wait for this connection's end would never hear of it.
  tryCall([&] { transact([&] { leaving(player); }); });
  // A transaction apart from `leaving`, so that the player is saved even when that fails and is
  // undone.
  tryCall([&] { transact([&] { willChange(player, Saving::Now); }); });
}

}  // namespace zumel::server

/*
 * Keeps one summary for each character and two ordered sets whose keys repeat the summary's power
 * and level. A stored change of an online player is only noted in changed_, and the next call of
 * summary() or top() works it out through catchUp(); for one who has left, it is worked out at
 * once. All updates go through put(), which keeps the map and both sets in step.
 */
#include "server/standin/Roster.h"

#include "rules/property/PropertyLogic.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {

Value charSummary(const Template& templates, const Id& id, const Value& record) {
  const PlayerRecord player(record);
  const int power =
      PowerLogic::getPower(templates, player, PropertyLogic::getPlayerProperty(templates, player));
  return Value::object({{"id", id},
                        {"job", record["job"]},
                        {"name", record["name"]},
                        {"power", power},
                        {"level", record["level"]}});
}

bool Roster::Before::operator()(const Key& a, const Key& b) const {
  // With equal power of 500, level 20 stands before level 18. The id decides last, which also
  // keeps two characters with equal values apart: a set would drop the second of two keys that
  // compare as equal.
  if (a.value != b.value) return a.value > b.value;
  if (a.level != b.level) return a.level > b.level;
  return NaturalLess()(a.id, b.id);
}

// onStored_ is declared last in the class, so the containers its callback writes to are built
// before it and destroyed after it.
Roster::Roster(World& world)
    : world_(world), onStored_(world.stored.connect([this](Player& player) {
        // One who has left is not there to be looked at later.
        if (world_.getPlayerByCID(player.connection()) != &player) {
          // The summary is brought up to date right here, so the pending note is no longer needed.
          changed_.erase(player.connection());
          return put(player.id(), charSummary(world_.host.content.templates, player.id(),
                                              player.record().data()));
        }
        // Several changes before the next look leave a single entry, and so cost a single
        // calculation.
        changed_.try_emplace(player.connection(), player.id());
      })) {
  for (const PlayerStore::Account& account : world.host.store.characters()) {
    put(account.id, charSummary(world.host.content.templates, account.id, account.record));
  }
}

void Roster::put(const Id& id, Value summary) {
  auto [entry, added] = summaries_.try_emplace(id);
  if (!added) {
    // The old keys are rebuilt from the old summary, so this must come before the summary is
    // replaced; otherwise they would not be found and the character would stand on a board twice.
    byPower_.erase({entry->second["power"].number(), entry->second["level"].number(), id});
    byLevel_.erase({entry->second["level"].number(), entry->second["level"].number(), id});
  }
  entry->second = std::move(summary);
  byPower_.insert({entry->second["power"].number(), entry->second["level"].number(), id});
  byLevel_.insert({entry->second["level"].number(), entry->second["level"].number(), id});
}

void Roster::catchUp() {
  // The exchange empties changed_ before the work starts, so each noted change is handled once.
  for (const auto& [connection, id] : std::exchange(changed_, {})) {
    const Player* player = world_.getPlayerByCID(connection);
    if (!player) continue;
    put(id, charSummary(world_.host.content.templates, id, player->record().data()));
  }
}

// The pointer leads into the map's own entry, whose content the next put() for this id replaces.
const Value* Roster::summary(const Id& id) {
  catchUp();
  const auto found = summaries_.find(id);
  return found == summaries_.end() ? nullptr : &found->second;
}

std::vector<const Value*> Roster::top(Board board, size_t count) {
  catchUp();
  std::vector<const Value*> best;
  for (const Key& key : board == Board::Power ? byPower_ : byLevel_) {
    if (best.size() == count) break;
    // at() relies on put() having given each key in the sets a summary.
    best.push_back(&summaries_.at(key.id));
  }
  return best;
}

}  // namespace zumel::server

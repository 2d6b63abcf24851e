/*
 * Passes the server's messages about characters on to the avatars that CharManager holds.
 * Arrivals, departures and single moves take effect at once. A batch of moves is queued instead,
 * and a timer starts its walks one by one. Messages about an id without an avatar are ignored.
 */
#include "client/world/CharService.h"

#include "base/Log.h"
#include "client/world/CharManager.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "net/rpc/Scene.h"

namespace zumel {
namespace {

constexpr double moveInterval = 1.0 / 30;

}  // namespace

CharService::CharService(Core& core, CharManager& chars) : Module(core), chars_(chars) {
  handle(RPC::onCharEnter, [this](const Value::Map& record) { chars_.add(record); });
  handle(RPC::onCharData, [this](const Value::List& records) {
    for (const Value& record : records) chars_.add(record);
  });
  handle(RPC::onCharLeave, [this](const Id& id) { chars_.remove(id); });
  handle(RPC::onCharMove, [this](const Id& id, double x, double y) { onCharMove(id, {x, y}); });
  handle(RPC::m, [this](const Value::Map& targets) { onCharsMove(targets); });

  handle(RPC::onLevelUp, [this](const Id& id, int level) {
    if (Player* avatar = chars_.get(id)) avatar->setLevel(level);
  });
  handle(RPC::onProperty, [this](const Id& id, const Value::Map& properties) {
    if (!chars_.get(id)) return;
    for (const auto& [key, value] : properties) logPrint("property", key, value);
  });
}

void CharService::onCharMove(const Id& id, Point target) {
  logPrint("CharService.onCharMove", id, target.x, target.y);
  if (Player* avatar = chars_.get(id)) avatar->moveClient(target);
}

void CharService::onCharsMove(const Value::Map& targets) {
  // A new batch replaces whatever still waits from the last one, whose targets are out of date.
  waitingMoves_.clear();
  movesMade_ = 0;
  for (const auto& [id, target] : targets) {
    const auto x = target["x"].toNumber(), y = target["y"].toNumber();
    // Both coordinates must be present as numbers; an entry that lacks one is left out.
    if (x && y) waitingMoves_.push_back({id, {*x, *y}});
  }
  moveThread_ = core().engine.scheduler().every(moveInterval, [this] { moveNext(); });
}

void CharService::moveNext() {
  while (!waitingMoves_.empty() && movesMade_ <= CharManager::maxView) {
    // Copied, because pop_front destroys the entry.
    const auto [id, target] = waitingMoves_.front();
    waitingMoves_.pop_front();
    // The own player and those who have left are skipped within the same call, so they cost no
    // interval.
    if (id == player().id() || !chars_.get(id)) continue;
    ++movesMade_;
    // One walk for each call: at 30 calls a second, 15 walks set off over about half a second.
    return onCharMove(id, target);
  }
  moveThread_.cancel();
}

}  // namespace zumel

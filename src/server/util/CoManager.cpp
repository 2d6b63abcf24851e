/*
 * Keeps coroutines by id, oldest id first, with the second in which each was added and the player
 * it belongs to. The timer sweeps them through delTimeOut, which hands each overdue one to delCo.
 * Both that path and an outside answer go through resume, where running_ tells which coroutine is
 * executing.
 */
#include "server/util/CoManager.h"

#include <algorithm>
#include <cassert>

#include "server/host/TryCall.h"

namespace zumel::server {

CoManager::CoManager(Timer& timer, const Clock& clock)
    : clock_(clock), sweep_(timer.setInterval(1000, 1000, [this] { delTimeOut(); })) {}

CoManager::CoId CoManager::addCo(Id playerId, std::shared_ptr<Task> coroutine) {
  assert(coroutine);  // Nothing would ever end it, nor give it up.
  records_[++lastId_] = {std::move(coroutine), clock_.seconds(), std::move(playerId)};
  return lastId_;
}

void CoManager::delCo(CoId id) {
  resume(id, {false, Value()});
  if (const auto coroutine = getCo(id); coroutine && coroutine->done()) records_.erase(id);
}

void CoManager::resume(CoId id, Value::List values) {
  const auto coroutine = getCo(id);
  if (!coroutine || coroutine->done() || running_ == id) return;
  // A coroutine may resume another, so the outer id is put back afterwards.
  const auto outer = std::exchange(running_, id);
  tryCall([&] { coroutine->resume(std::move(values)); });
  running_ = outer;
}

bool CoManager::hasPlayer(const Id& playerId) const {
  return std::ranges::any_of(records_,
                             [&](auto& entry) { return entry.second.playerId == playerId; });
}

std::shared_ptr<Task> CoManager::getCo(CoId id) const {
  const auto found = records_.find(id);
  return found == records_.end() ? nullptr : found->second.coroutine;
}

std::optional<CoManager::CoId> CoManager::getID(const Task& coroutine) const {
  for (const auto& [id, record] : records_) {
    if (record.coroutine.get() == &coroutine) return id;
  }
  return std::nullopt;
}

void CoManager::delTimeOut() {
  const std::time_t now = clock_.seconds();
  // The sweep walks a copy because delCo erases from records_. One added at second 10 stays at 11
  // (1 > 1 fails) and is given up at 12.
  for (const auto snapshot = records_; const auto& [id, record] : snapshot) {
    if (now - record.timestamp > timeOut) delCo(id);
  }
}

}  // namespace zumel::server

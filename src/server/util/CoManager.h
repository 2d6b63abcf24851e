// Gives up coroutines that have waited too long for an answer. Resuming one with a real answer is
// the business of whoever holds its id.
// Kept for the host's scripts: the server loads it, but nothing here adds a coroutine to it
// (addCo), so its sweeps find nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "server/host/Task.h"
#include "server/host/Timer.h"

namespace zumel::server {

class CoManager {
 public:
  using CoId = uint64_t;
  static constexpr std::time_t timeOut = 1;

  // Sweeps once a second from now on.
  CoManager(Timer& timer, const Clock& clock);

  CoId addCo(Id playerId, std::shared_ptr<Task> coroutine);
  // Resumes it, unless it has finished, with false and nothing: no answer has come. It is dropped
  // if it has finished then, and otherwise stays for the next sweep.
  void delCo(CoId id);
  // Keeps getCurID() true while the coroutine runs.
  void resume(CoId id, Value::List values);

  bool hasPlayer(const Id& playerId) const;
  std::shared_ptr<Task> getCo(CoId id) const;
  std::optional<CoId> getID(const Task& coroutine) const;
  std::optional<CoId> getCurID() const { return running_; }

 private:
  struct Record {
    std::shared_ptr<Task> coroutine;
    std::time_t timestamp = 0;
    Id playerId;
  };

  void delTimeOut();

  const Clock& clock_;
  std::map<CoId, Record> records_;
  CoId lastId_ = 0;
  std::optional<CoId> running_;
  Subscription sweep_;
};

}  // namespace zumel::server

// A player's statistics, as kept in a log record. What was never counted is 0.
// Kept for the host's scripts: nothing in this server uses it.
#pragma once

#include "base/Value.h"

namespace zumel::server {

class PlayerLog {
 public:
  PlayerLog(Id playerId, Value log) : playerId_(std::move(playerId)), log_(std::move(log)) {}

  const Id& playerId() const { return playerId_; }

  // In seconds.
  double get_onlineTime() const { return log_["onlineTime"].number(); }
  double get_exp() const { return log_["exp"].number(); }
  int get_login() const { return log_["login"].integer(); }
  int get_achv() const { return log_["achv"].integer(); }
  int get_title() const { return log_["title"].integer(); }
  // How often one kind of item was used.
  int get_useItemSpec(const Key& itemId) const { return log_["useItem"][itemId].integer(); }

 private:
  Id playerId_;
  Value log_;
};

}  // namespace zumel::server

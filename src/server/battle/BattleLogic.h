// The battle requests beside the way in and out: the relay of a battle in lock step, a ping, and
// the developers' entries and uploads, which only a game master may use.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class BattleLogic : public Rules {
 public:
  explicit BattleLogic(World& world);

  // What has been uploaded.
  const Value& resData() const { return resData_; }
  const BattleRes* battleRes() const { return battleRes_.get(); }

 private:
  void addDevelopersRequests();
  void addCommand(const Player& player, const Id& bfID, const Value& command) const;
  void testSendLog(const Id& bfID, const Value& logData) const;

  Value resData_;
  std::unique_ptr<BattleRes> battleRes_;
};

}  // namespace zumel::server

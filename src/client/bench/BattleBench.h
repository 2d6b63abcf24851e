// A developers' start-up of the client: a menu, and from it one battle, with no server and no town.
#pragma once

#include <memory>

#include "base/Id.h"
#include "base/Random.h"
#include "client/bench/BenchConnection.h"
#include "client/core/BattleLayer.h"
#include "client/core/Host.h"
#include "client/core/Layers.h"
#include "client/core/MessageService.h"
#include "client/core/NetService.h"
#include "client/core/Timer.h"

namespace zumel {

class BattleTest;

class BattleBench {
 public:
  // Shows the menu. Running the engine does the rest. The battle is fought against a row of
  // "EnemyList", a developers' crowd unless named.
  BattleBench(Engine& engine, const Content& content, const Clock& clock, Platform& platform,
              Id enemyList = "test");
  ~BattleBench();

 private:
  void showMenu();
  void showBattle();

  Id enemyList_;
  Random random_;
  Layers layers_;
  BattleLayer battleLayer_{layers_};
  BenchConnection server_;
  NetService net_{server_};
  Timer timer_;
  MessageService messages_{layers_.pop()};
  Host host_;
  std::unique_ptr<BattleTest> visit_;
  Subscription polling_, returning_;
};

}  // namespace zumel

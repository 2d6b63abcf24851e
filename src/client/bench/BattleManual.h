// The bench's battle layer: the loading screen and its bar while the battle loads, and a second
// after it is made, the start of the battle for the emulated player.
#pragma once

#include "base/Id.h"
#include "base/Subscription.h"

namespace zumel {

class BenchConnection;
class Core;
class Loading;

class BattleManual {
 public:
  BattleManual(Core& core, Loading& loading, BenchConnection& server, Id enemyList);

 private:
  void showLoadingLayer();
  void startBattle();

  Core& core_;
  Loading& loading_;
  BenchConnection& server_;
  Id enemyList_;
  Subscription start_, progress_;
};

}  // namespace zumel

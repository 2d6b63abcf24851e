// One visit to the battle bench: an emulated player, its battle layer, and the control that leads
// back to the menu.
#pragma once

#include "client/bench/BattleManual.h"
#include "client/fight/BattleService.h"
#include "client/item/ItemFeature.h"
#include "client/loading/Loading.h"

namespace zumel {

class BenchConnection;

class BattleTest {
 public:
  // `back` is called by the back control and at the end of the battle.
  BattleTest(const Host& host, BenchConnection& server, const Id& enemyList,
             std::function<void()> back);
  ~BattleTest();

 private:
  BenchConnection& server_;
  Core core_;
  Loading loading_{core_};
  ItemFeature items_{core_};
  BattleService fight_{core_, loading_, items_.tooltips};
  BattleManual manual_;
  Subscription end_;
};

}  // namespace zumel

/*
 * Covers the screen with a loading picture and, one second later, builds an emulated battle and
 * posts it to the bench connection as the message that prepares it. The two subscriptions held as
 * members drive the delayed start and the bar.
 */
#include "client/bench/BattleManual.h"

#include <utility>

#include "battle/BattleEmu.h"
#include "client/bench/BenchConnection.h"
#include "client/core/Core.h"
#include "client/core/Layers.h"
#include "client/loading/Loading.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "net/rpc/Battle.h"
#include "ui/Backdrop.h"

namespace zumel {

BattleManual::BattleManual(Core& core, Loading& loading, BenchConnection& server, Id enemyList)
    : core_(core),
      loading_(loading),
      server_(server),
      enemyList_(std::move(enemyList)),
      start_(core.engine.scheduler().after(1, [this] { startBattle(); })) {
  showLoadingLayer();
}

// It lies over the game's loading screen, and follows that one's bar.
void BattleManual::showLoadingLayer() {
  const double middle = core_.engine.winSize().width / 2;
  Node& layer = core_.layers.pop();
  layer.add<Backdrop>("res/others/loading.jpg").colored({110, 110, 110});
  layer.add<Label>(24, "加载资源中。。。").outlined().at(middle, 150);
  layer.add<Sprite>("res/others/progressBack.png").at(middle, 100);
  auto& bar = layer.add<Sprite>("res/others/progress.png").anchored(0, 0.5);
  // Anchored at its left edge, the bar starts half its width left of the middle and grows
  // rightwards: a bar 400 wide around 480 starts at 280.
  bar.at(middle - bar.width() / 2, 100).setScale(0, 1);
  progress_ =
      core_.engine.scheduler().every(0, [this, &bar] { bar.setScale(loading_.progress(), 1); });
}

void BattleManual::startBattle() {
  auto request = battle::getRawBattleFieldData_Mobile(core_.player.id());
  request.enemyList = enemyList_;
  // The lookup returns the emulated player for whatever id it is asked.
  const auto data =
      battle::BattleEmu(core_.content, core_.random)
          .getBattleFieldData(1, request, [this](const Id&) { return &core_.player; });
  // Without battle data nothing is posted.
  if (data) server_.post(RPC::onPrepareEnterBattle(*data));
}

}  // namespace zumel

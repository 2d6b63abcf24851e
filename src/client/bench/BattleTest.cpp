#include "client/bench/BattleTest.h"

#include "battle/BattleEmu.h"
#include "client/bench/BenchConnection.h"
#include "client/core/Layers.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scheduler.h"
#include "net/rpc/Battle.h"
#include "ui/Backdrop.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

// A swordsman with three skills, the ultimate and two pets.
Value emulatedPlayer() {
  const auto pet = [](int id) { return Value::object({{"id", id}, {"level", 1}}); };
  return Value::object(
      {{"id", "1"},
       {"job", 1},
       {"name", "wuj"},
       {"level", 1},
       {"scene", "1"},
       {"b_activeSkill", Value::object({{"skill1", 1101}, {"skill2", 1102}, {"skill3", 1103}})},
       {"b_ulti", Value::object({{"1201", Value::object({{"level", 1}})}})},
       {"activeUlti", 1},
       {"b_pet", Value::object({{"1", pet(1)}, {"3", pet(3)}})},
       {"b_battlePet", Value::object({{"1", pet(1)}, {"2", pet(3)}})}});
}

}  // namespace

BattleTest::BattleTest(const Host& host, BenchConnection& server, std::function<void()> back)
    : server_(server),
      core_(host, emulatedPlayer(), 0),
      start_(host.engine.scheduler().after(1, [this] { startBattle(); })),
      end_(server.clientExited.connect(back)) {
  showLoadingLayer();
  core_.layers.alert()
      .add<MenuItem>(skin("close1"), skin("close2"))
      .scaled(0.6)
      .at(host.engine.winSize().width - 18, 18)
      .onTap(std::move(back));
}

BattleTest::~BattleTest() {
  server_.close();
  core_.layers.clear();
}

// It lies over the game's loading screen, and follows that one's bar.
void BattleTest::showLoadingLayer() {
  const double middle = core_.engine.winSize().width / 2;
  Node& layer = core_.layers.pop();
  layer.add<Backdrop>("res/others/loading.jpg").colored({110, 110, 110});
  layer.add<Label>(24, "加载资源中。。。").outlined().at(middle, 150);
  layer.add<Sprite>("res/others/progressBack.png").at(middle, 100);
  auto& bar = layer.add<Sprite>("res/others/progress.png").anchored(0, 0.5);
  bar.at(middle - bar.width() / 2, 100).setScale(0, 1);
  progress_ =
      core_.engine.scheduler().every(0, [this, &bar] { bar.setScale(loading_.progress(), 1); });
}

void BattleTest::startBattle() {
  const auto data =
      battle::BattleEmu(core_.content, core_.random)
          .getBattleFieldData(1, battle::getRawBattleFieldData_Mobile(core_.player.id()),
                              [this](const Id&) { return &core_.player; });
  if (data) server_.post(RPC::onPrepareEnterBattle(*data));
}

}  // namespace zumel

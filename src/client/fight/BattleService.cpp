#include "client/fight/BattleService.h"

#include "base/Log.h"
#include "client/core/BattleLayer.h"
#include "client/core/Layers.h"
#include "client/fight/BattleKit.h"
#include "client/fight/BattleResManager.h"
#include "client/fight/BattleScene.h"
#include "engine/Engine.h"
#include "net/rpc/Battle.h"

namespace zumel {
namespace {

// Just under a logic frame, so that every second step of the engine runs one.
constexpr double tickSeconds = 0.032;

}  // namespace

struct BattleService::Battle {
  battle::BattleData data;
  BattleResManager resources;
  std::shared_ptr<BattleScene> scene = {};  // Once the pictures are loaded.
  int ticksForTheTown = 4;
};

BattleService::BattleService(Core& core, Loading& loading, TooltipManager& tooltips)
    : Module(core), loading_(loading), kit_(std::make_unique<BattleKit>(core, tooltips)) {
  handle(RPC::onPrepareEnterBattle, [this](const Value& data) { onPrepareEnterBattle(data); });
  handle(RPC::onServerExitBattle,
         [this](const Id& key, const Value& exitInfo, const Value& itemList) {
           onServerExitBattle(key, exitInfo, itemList.list());
         });
  // The client fights alone, so these messages of a battle in lock step need nothing done.
  for (const auto* message : {&RPC::begin, &RPC::onEnterBattle, &RPC::step}) {
    handle(*message, [name = std::string(message->name)](const Value& key) {
      logPrint("BattleService." + name, key);
    });
  }
  ignore(RPC::onPing);
  every(tickSeconds, [this] { tick(); });
}

BattleService::~BattleService() { discardBattle(); }

void BattleService::onPrepareEnterBattle(const Value& message) {
  auto data = battle::BattleData::read(message, player().id(), kit_->design);
  // The server has put the player into this battle, and keeps them there until told otherwise.
  if (!data) return request(RPC::clientExit, message["bfInstID"]);
  core().audio.stopMusic();
  discardBattle();
  battle_.reset(
      new Battle{std::move(*data),
                 {core().engine.textures(), loading_, getBattleResList(core().content, message)}});
  // The town's pictures go under the loading screen, before the fight's are read beside them, and
  // so do the pages of the fonts that the screens of the town draw from.
  core().layers.coverWorld();
  core().engine.letGoOfFontPages();
  core().engine.letGoOfUnseen();
}

void BattleService::onServerExitBattle(const Id& key, const Value& exitInfo,
                                       const Value::List& itemList) {
  logPrint("BattleService.onServerExitBattle", key);
  if (battle_ && battle_->scene && battle_->scene->bfID() == key) {
    battle_->scene->serverExit(exitInfo, itemList);
  }
}

void BattleService::tick() {
  if (!battle_) return;
  // The town's pictures go after the loading screen's first frame, and the fight's largest are
  // read first: read before that frame, they came on top of the town's. Where no frame is drawn,
  // the loader waits a few ticks and no more.
  if (!battle_->scene && core().engine.lettingGoOfUnseen() && battle_->ticksForTheTown > 0) {
    --battle_->ticksForTheTown;
    return;
  }
  if (battle_->resources.step()) resComplete();
  if (battle_->scene) battle_->scene->tick();
  // Under the result the fight shows only what stands still: its other pictures, the effects and
  // the sheets of actions that no longer play, need not stay over the result panel's own.
  if (battle_ && battle_->scene && battle_->scene->ended() && battle_->resources.letGo()) {
    core().engine.letGoOfUnseen();
  }
}

void BattleService::resComplete() {
  BattleLayer& layer = core().battleLayer;
  layer.init();
  battle_->scene = layer.rootLayer().make<BattleScene>(core(), *kit_, battle_->data,
                                                       [this](BattleScene::Exit exit) {
                                                         leave();
                                                         if (exit == BattleScene::Exit::ToHub)
                                                           core().screens.open("WybqPanel");
                                                       });
  layer.rootLayer().addChild(battle_->scene);
  core().audio.playBattleMusic();
  core().layers.enterBattle();
  // The town waits off the stage; its pictures are read again when it comes back.
  core().engine.letGoOfUnseen();
}

void BattleService::leave() {
  request(RPC::clientExit, battle_->data.bfInstID);
  discardBattle();
  core().audio.playSceneMusic();
}

void BattleService::discardBattle() {
  core().layers.exitBattle();
  if (battle_) {
    // The interface container outlives the battle, and would keep its scene.
    if (battle_->scene) battle_->scene->removeFromParent();
    battle_.reset();
    core().engine.giveBackMemory();
  }
}

}  // namespace zumel

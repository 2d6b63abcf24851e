#include "client/world/GameScene.h"

#include <algorithm>

#include "client/core/Layers.h"
#include "client/world/EventNames.h"
#include "client/world/MapService.h"
#include "client/world/MultiLayerMap.h"
#include "client/world/NpcLogic.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/TouchLayer.h"
#include "net/rpc/Scene.h"
#include "ui/Clearance.h"

namespace zumel {
namespace {

constexpr double buttonCheckSeconds = 0.1;

std::string mapRoot(const Row& map) { return "res/scene/" + map.text("res"); }

}  // namespace

GameScene::GameScene(Core& core, CharManager& chars, NPCManager& npcs, NpcLogic& npcLogic)
    : Module(core), chars_(chars), npcs_(npcs), npcLogic_(npcLogic) {}

const Row* GameScene::mapRow() const { return templates().get("Map", player().get("scene")); }

std::vector<std::string> GameScene::getResList() const {
  const Row* map = mapRow();
  if (!map) return {};
  return MapService::getMultiLayerResList(core().engine.files(), mapRoot(*map),
                                          map->integer("layerNum"));
}

void GameScene::enter() {
  core().layers.map().add<TouchLayer>(defaultPriority, [this](const Touch& touch) {
    core().events.dispatch(EventConfig::MapTouchBegan,
                           {Value::array({touch.location.x, touch.location.y})});
    return false;
  });
  watch(EventConfig::MapTouchBegan, [this](const Event& touch) {
    touchBegan({touch.value.at(0).number(), touch.value.at(1).number()});
  });

  build();
  updating_ = core().engine.scheduler().every(0, [this] { update(); });
  // The main screen's buttons move seldom, and only a little: as menus fold and items come.
  every(buttonCheckSeconds, [this] {
    // What stands in a KeepClear, the tutorial's arrow say, is no button that a name hides behind.
    hudButtons_ = tappables(*core().mainView).all();
    const std::vector<Rect> kept = keptClear(*core().mainView);
    hudKept_.clear();
    std::erase_if(hudButtons_, [&](const Rect& box) {
      const bool isKept = std::ranges::find(kept, box) != kept.end();
      if (isKept) hudKept_.push_back(box);
      return isKept;
    });
  });
  entered();
  core().audio.playSceneMusic();
}

void GameScene::onChangeScene() {
  changingMap();
  build();
  core().audio.stopMusic();
  core().audio.playSceneMusic();
}

void GameScene::build() {
  map_.remove();
  if (const Row* map = mapRow()) {
    map_ = core().layers.map().add<MultiLayerMap>(mapRoot(*map), map->integer("layerNum"));
  }
  npcs_.populate(player().text("scene"));
  npcLogic_.refresh();
  update();
}

void GameScene::update() {
  const Layers& layers = core().layers;
  if (layers.inBattle()) return;

  const Point offset = cameraOffset();
  for (Node* layer : {map_.get(), &layers.shadow(), &layers.chars()}) {
    if (layer) layer->setPosition(offset);
  }
  npcs_.update(-offset.x, winSize().width - offset.x);
  chars_.update();
  // Each name keeps clear of the buttons and of the names placed before it.
  std::vector<Rect> names = hudKept_;
  for (const auto& child : layers.chars().children()) {
    auto* avatar = dynamic_cast<SceneObject*>(child.get());
    if (!avatar) continue;
    avatar->keepTagClear(hudButtons_, names);
    if (const Node* tag = avatar->tag(); tag && tag->shown()) names.push_back(stageBounds(*tag));
  }
}

Point GameScene::cameraOffset() const {
  const Point centered = winSize().center() - avatar().position();
  Point offset{std::min(centered.x, 0.0), std::min(centered.y, 0.0)};
  // Scenery that could not be read has no right edge to stop at.
  if (map_ && map_->width() > 0) offset.x = std::max(offset.x, winSize().width - map_->width());
  return offset;
}

void GameScene::touchBegan(Point onStage) {
  const StackedPanel* panel = core().panels.hasTouchList(onStage);
  if (panel && panel->mapTouches() == StackedPanel::MapTouches::Stop) return;

  Point target = core().layers.chars().toLocal(onStage);
  if (const NPC* npc = npcs_.findTouched(target)) return npcLogic_.onTouch(npc->id());

  if (const Row* map = mapRow()) {
    target.y = std::min(std::max(target.y, map->number("bottom")), map->number("top"));
  }
  move(target);
  walkOrdered();
}

void GameScene::move(Point target, Player::EndCallback onEnd) {
  if (avatar().moveClient(target, std::move(onEnd))) request(RPC::move, target.x, target.y);
}

}  // namespace zumel

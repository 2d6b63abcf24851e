/*
 * Runs the town around the own player. enter sets up the touch layer, builds the map and starts
 * the regular update, which moves the camera, the non-player characters and the avatars. A touch
 * travels as a MapTouchBegan event to touchBegan, which gives it to a panel, a character or the
 * ground, in that order. The current map is always looked up from the "scene" field of the
 * player's record, so that field must be set before build runs.
 */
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

namespace zumel {
namespace {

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
  mapItemLayer_ = core().layers.map().add<Group>();
  core().layers.map().add<TouchLayer>(defaultPriority, [this](const Touch& touch) {
    core().events.dispatch(EventConfig::MapTouchBegan,
                           {Value::array({touch.location.x, touch.location.y})});
    return false;
  });
  watch(EventConfig::MapTouchBegan, [this](const Event& touch) {
    touchBegan({touch.value.at(0).number(), touch.value.at(1).number()});
  });

  build();
  // From here on isEntered is true, so listeners to `entered` already find it so.
  updating_ = core().engine.scheduler().every(0, [this] { update(); });
  entered();
  core().audio.playSceneMusic();
}

void GameScene::onChangeScene() {
  // Sent while the old scenery still stands, so listeners can let go of it before build removes
  // it.
  changingMap();
  build();
  core().audio.stopMusic();
  core().audio.playSceneMusic();
}

void GameScene::build() {
  map_.remove();
  if (const Row* map = mapRow()) {
    map_ = mapItemLayer_->add<MultiLayerMap>(mapRoot(*map), map->integer("layerNum"));
  }
  npcs_.populate(player().text("scene"));
  npcLogic_.refresh();
  // Places the new scenery at once, without waiting for the next scheduled update.
  update();
}

void GameScene::update() {
  const Layers& layers = core().layers;
  if (layers.inBattle()) return;

  const Point offset = cameraOffset();
  // All three layers share one offset, or the avatars and their shadows would slide over the
  // scenery.
  for (Node* layer : {mapItemLayer_.get(), &layers.shadow(), &layers.chars()}) {
    if (layer) layer->setPosition(offset);
  }
  // The window's edges in map coordinates: an offset of -300 in a window 960 wide gives 300 to
  // 1260.
  npcs_.update(-offset.x, winSize().width - offset.x);
  chars_.update();
}

Point GameScene::cameraOffset() const {
  // Centres the player, but stops at the map's edges. In a window 960 wide on a map of 2000, a
  // player at 1800 asks for 480 - 1800 = -1320 and gets 960 - 2000 = -1040; one at 100 asks for
  // 380 and gets 0.
  const Point centered = winSize().center() - avatar().position();
  Point offset{std::min(centered.x, 0.0), std::min(centered.y, 0.0)};
  // Scenery that could not be read has no right edge to stop at.
  if (map_ && map_->width() > 0) offset.x = std::max(offset.x, winSize().width - map_->width());
  return offset;
}

void GameScene::touchBegan(Point onStage) {
  const StackedPanel* panel = core().panels.hasTouchList(onStage);
  if (panel && panel->mapTouches() == StackedPanel::MapTouches::Stop) return;

  // From here on the point is in the coordinates of the character layer, where avatars and
  // non-player characters have their positions.
  Point target = core().layers.chars().toLocal(onStage);
  if (const NPC* npc = npcs_.findTouched(target)) return npcLogic_.onTouch(npc->id());

  if (const Row* map = mapRow()) {
    // Only the height is held to the walkable band: with a bottom of 50 and a top of 200, a touch
    // at 260 walks to 200.
    target.y = std::min(std::max(target.y, map->number("bottom")), map->number("top"));
  }
  move(target);
  walkOrdered();
}

void GameScene::move(Point target, Player::EndCallback onEnd) {
  if (avatar().moveClient(target, std::move(onEnd))) request(RPC::move, target.x, target.y);
}

}  // namespace zumel

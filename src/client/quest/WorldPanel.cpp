/*
 * Shows the towns and moves a small figure between them before the real change of map. A tap or
 * the quest trace calls changeScene(), the walk ends in moveEnd(), and that asks for the new map.
 * The caller's callback is kept in changeCallback_ until report() hands it the player's map, on
 * closing or when another journey begins.
 */
#include "client/quest/WorldPanel.h"

#include "client/item/EventNames.h"
#include "client/world/MultiLayerMap.h"
#include "client/world/SceneLogic.h"
#include "data/Content.h"
#include "data/PathConfig.h"
#include "ui/Frames.h"
#include "ui/SceneObject.h"

namespace zumel {
namespace {

constexpr double walkingSpeed = 100;

Point placeOf(const Row& map) { return {map.number("worldx"), map.number("worldy")}; }

}  // namespace

WorldPanel::WorldPanel(Core& core) : Panel(core, "WorldPanel", Reopen::Stays) {
  addFullFrame({.anchor = "fpanel"});
  add<MultiLayerMap>(std::vector<std::string>{"res/scene/world/"}).anchored(0.5, 0.5);
  for (const Row* map : templates().getTemplate("Map")) {
    add<MenuItem>("res/icon/world/" + map->text("worldIcon") + PathConfig::iconFormat)
        .at(placeOf(*map))
        .onTap([this, map] { changeScene(map->id()); });
  }

  const ResLogic& packs = core.content.resLogic();
  figure_ = &add<SceneObject>(core.content.battleRes(), packs.getCharResPack(player().data()));
  figure_->setFigureScale(0.55);
  watch(EventConfig::b_equip,
        [this, &packs] { figure_->setWeapon(packs.getWeaponRoot(player().data())); });
}

void WorldPanel::reset(const Value&) {
  stand();
  if (const Row* map = templates().get("Map", player().text("scene"))) figure_->at(placeOf(*map));
}

void WorldPanel::changeScene(const Id& mapId, Callback callback) {
  // An earlier journey's callback is told before the new one takes its place; otherwise it would
  // be lost.
  report();
  changeCallback_ = std::move(callback);
  const Row* map = templates().get("Map", mapId);
  const Point way = map ? placeOf(*map) - figure_->position() : Point();
  // An unknown map, or the town where the figure already stands, starts no walk. The new callback
  // then waits for the next journey or for closing.
  if (way == Point()) return;

  // Without this, the end of the earlier walk would still ask for the earlier town.
  figure_->stopAction(walk_);
  // The time follows from the distance, which keeps the pace the same: a way of 250 takes 2.5.
  walk_ = figure_->run(sequence({moveTo(way.length() / walkingSpeed, placeOf(*map)),
                                 call([this, map] { moveEnd(map->id()); })}));
  figure_->play("run");
  figure_->setFlipX(way.x < 0);
}

// The panel stays until the new map has been loaded.
void WorldPanel::moveEnd(const Id& mapId) {
  stand();
  if (mapId != player().text("scene")) SceneLogic(core()).changeMap(mapId);
}

void WorldPanel::stand() {
  figure_->play("stand", true);
  figure_->setFlipX(false);
}

void WorldPanel::report() {
  // The member is emptied before the call, so a callback runs once, and one that starts a new
  // journey can store its own callback without losing it.
  if (const Callback callback = std::exchange(changeCallback_, {}))
    callback(player().text("scene"));
}

}  // namespace zumel

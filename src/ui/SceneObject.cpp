/*
 * Shows a figure as a group of looping parts, which play() clears and rebuilds when the action
 * changes. The key of each part is noted in usedKeys_, and unload() drops the animations of those
 * that begin with a given folder. The shadow lies in another layer, so update() has to follow each
 * move to bring it along.
 */
#include "ui/SceneObject.h"

#include <cmath>

#include "base/Log.h"
#include "base/NumberText.h"
#include "data/BattleObjUtil.h"
#include "data/PathConfig.h"
#include "engine/Engine.h"
#include "ui/FigureSprite.h"

namespace zumel {

SceneObject::SceneObject(Engine& engine, const BattleRes& index, ResPack pack, Textures textures)
    : NodeOf(engine),
      index_(index),
      pack_(std::move(pack)),
      textures_(textures),
      figure_(add<Group>()) {
  play("stand");
}

SceneObject::~SceneObject() {
  // The shadow is not a child of this node, so it has to be taken away separately.
  hideShadow();
  if (textures_ == Textures::Remove) unload(pack_.resRoot);
}

bool SceneObject::play(const std::string& action, bool force) {
  if (action == action_ && !force) return false;
  const ActionFiles* files = pack_.resConfig ? pack_.resConfig->find(action) : nullptr;
  if (!files) {
    logPrint("Fatal Error act", action, pack_.resRoot);
    return false;
  }

  // Set before the parts are built, because addPart() reads it to choose the frame step.
  action_ = action;
  figure_.removeAllChildren();
  if (!files->effect.empty()) addPart(pack_.resRoot + files->effect);
  // Only the body's size is kept, so effects and weapons do not widen the touched area.
  bodySize_ = addPart(pack_.resRoot + files->body).size();
  if (!files->weapon.empty()) addPart(pack_.weaponFolder() + files->weapon);
  return true;
}

Node& SceneObject::addPart(const std::string& path) {
  // insert() finds the stored key whether or not it is new, and later insertions into a set leave
  // the reference valid.
  const std::string& key = *usedKeys_.insert(BattleObjUtil::getKey(path)).first;
  auto& part = figure_.add<FigureSprite>(index_, key);
  // A figure that stands changes little from one frame to the next, and the town is full of them:
  // every other frame shows as well, at half the drawing. One that moves shows every frame.
  part.loop(action_ == "stand" ? 2 : 1);
  return part;
}

void SceneObject::setWeapon(const std::string& weaponRoot) {
  if (weaponRoot == pack_.weaponRoot) return;
  logPrint("updateWeapon", weaponRoot);
  // Has to come before weaponRoot changes, while the folder is still that of the old weapon.
  unload(pack_.weaponFolder());
  pack_.weaponRoot = weaponRoot;
  // Forced, since the action is the same and would otherwise be refused.
  play(action_, true);
}

void SceneObject::unload(std::string_view folder) {
  for (const std::string& key : usedKeys_) {
    if (key.starts_with(folder)) FigureSprite::removeAnimation(engine(), key);
  }
}

void SceneObject::setFlipX(bool flipped) {
  // The height scale carries the size and the sign of the width scale the direction: at 0.8,
  // flipped is (-0.8, 0.8).
  const double scale = figure_.scaleY();
  figure_.setScale(flipped ? -scale : scale, scale);
}

void SceneObject::setFigureScale(double scale) {
  figure_.setScale(getFlipX() ? -scale : scale, scale);
  if (shadow_) shadow_->setScale(scale);
}

bool SceneObject::containsTouchLocation(Point point) const {
  // A body of 80 by 120 with its foot at (300, 100) is hit from (260, 100) to (340, 220).
  return Rect(position() - Point{bodySize_.width / 2, 0}, bodySize_).contains(point);
}

void SceneObject::showShadow(Node& layer) {
  if (shadow_) return;
  shadow_ = layer.add<Sprite>(PathConfig::shadowPath).scaled(figure_.scaleY()).at(position());
}

void SceneObject::update() {
  // Figures lower on the screen get the higher order: y = 80 gives -80, and y = 120.5 gives -120.
  setZOrder(toInt(std::ceil(-position().y)));
  if (Node* shadow = shadow_.get()) shadow->setPosition(position());
}

}  // namespace zumel

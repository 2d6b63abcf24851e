#include "ui/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/NumberText.h"
#include "data/BattleObjUtil.h"
#include "data/PathConfig.h"
#include "engine/Engine.h"
#include "ui/Clearance.h"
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

  action_ = action;
  figure_.removeAllChildren();
  if (!files->effect.empty()) addPart(pack_.resRoot + files->effect);
  bodySize_ = addPart(pack_.resRoot + files->body).size();
  if (!files->weapon.empty()) addPart(pack_.weaponFolder() + files->weapon);
  return true;
}

Node& SceneObject::addPart(const std::string& path) {
  const std::string& key = *usedKeys_.insert(BattleObjUtil::getKey(path)).first;
  auto& part = figure_.add<FigureSprite>(index_, key);
  part.loop();
  return part;
}

void SceneObject::setWeapon(const std::string& weaponRoot) {
  if (weaponRoot == pack_.weaponRoot) return;
  logPrint("updateWeapon", weaponRoot);
  unload(pack_.weaponFolder());
  pack_.weaponRoot = weaponRoot;
  play(action_, true);
}

void SceneObject::unload(std::string_view folder) {
  for (const std::string& key : usedKeys_) {
    if (key.starts_with(folder)) FigureSprite::removeAnimation(engine(), key);
  }
}

void SceneObject::setFlipX(bool flipped) {
  const double scale = figure_.scaleY();
  figure_.setScale(flipped ? -scale : scale, scale);
}

void SceneObject::setFigureScale(double scale) {
  figure_.setScale(getFlipX() ? -scale : scale, scale);
  if (shadow_) shadow_->setScale(scale);
}

bool SceneObject::containsTouchLocation(Point point) const {
  return Rect(position() - Point{bodySize_.width / 2, 0}, bodySize_).contains(point);
}

void SceneObject::showShadow(Node& layer) {
  if (shadow_) return;
  shadow_ = layer.add<Sprite>(PathConfig::shadowPath).scaled(figure_.scaleY()).at(position());
}

void SceneObject::update() {
  setZOrder(toInt(std::ceil(-position().y)));
  if (Node* shadow = shadow_.get()) shadow->setPosition(position());
}

}  // namespace zumel

namespace zumel {
namespace {

// Between the top of the figure's frame and its name at rest.
constexpr double overheadGap = 10;

}  // namespace

void SceneObject::setTag(Node& tag, Point rest) {
  tag_ = &tag;
  tagRest_ = rest;
  tag.setPosition(rest);
}

void SceneObject::keepTagClear(const std::vector<Rect>& buttons, const std::vector<Rect>& names) {
  if (!tag_) return;
  Point rest = tagRest_;
  tag_->setVisible(true);
  tag_->setPosition(rest);
  const double width = engine().winSize().width;
  const Rect body = stageBounds(figure_);
  Rect tag = stageBounds(*tag_);
  if (body.x < width && body.x + body.width > 0 && tag.width < width) {
    const double shift = tag.x < 0 ? -tag.x : std::min(0.0, width - (tag.x + tag.width));
    const double scale = toStage().a;
    rest.x += shift / (scale == 0 ? 1 : scale);
    tag.x += shift;
  }
  std::vector<Rect> avoid = buttons;
  avoid.insert(avoid.end(), names.begin(), names.end());
  const auto onAButton = [&](const Rect& box) {
    return std::ranges::any_of(buttons, [&](const Rect& button) { return overlaps(box, button); });
  };
  // Higher by up to its own height, or aside by up to its own width, it still reads as this one's.
  if (!onAButton(tag)) return keepClearOverhead(*tag_, rest, avoid, tag.height, tag.width);

  // Behind a column of buttons it goes aside only so far that its nearer end stays over the middle
  // half of the figure.
  const double overFigure =
      tag.width / 2 + body.width / 4 - std::abs(tag.center().x - body.center().x);
  const double aside = std::clamp(overFigure, 0.0, tag.width);
  if (keepClearAbove(*tag_, rest, avoid, tag.height, aside)) return;
  // With the head behind the buttons too, a name lower down would stand on the body, or seem
  // another's; it waits until the figure comes out.
  Rect head = tag;
  head.y -= tag.height + overheadGap;
  if (onAButton(head)) return tag_->setVisible(false);
  keepClear(*tag_, rest, avoid);
}

}  // namespace zumel

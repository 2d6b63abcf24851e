/*
 * Draws one battle object by reading its state after each logic frame; nothing here writes back to
 * the fight. The name, the sprites of the actions and both effect layers hang under one scaled
 * group, while the shadow and the head texts go into the layer that the figures share. The
 * constructor shows a first pose at once, so shown_ is set before a hit can arrive. Blows come in
 * through showHit and showMiss, and what they start is moved on by enterFrame.
 */
#include "client/fight/BattleFigure.h"

#include <cmath>

#include "base/NumberText.h"
#include "battle/BattleConfig.h"
#include "battle/field/BattleObj.h"
#include "data/BattleObjUtil.h"
#include "data/PathConfig.h"
#include "data/ResLogic.h"
#include "engine/Label.h"
#include "ui/FigureSprite.h"

namespace zumel {
namespace {

constexpr double figureOffset = -50;
// Figures are ordered by their place in depth plus 500, which keeps them above the shadows at 2.
constexpr int shadowDepth = 2, groundDepth = 500;
// From back to front inside the figure's group: the name lies behind everything, the boss mark
// before everything.
enum Depth { nameDepth, backDepth, partsDepth, frontDepth, markDepth };

constexpr int maxSparks = 2;
constexpr double critScale = 1.5;
// A word fills the first two cells of its picture.
constexpr const char* wholeWord = "12";

// On the field y grows downwards.
Point onLayer(double x, double y) { return {x, battle::BattleConfig::POS - y + figureOffset}; }

}  // namespace

// The object and the index are held by reference and must outlive the figure. The effect layers
// are added to viewLayer_, so that member has to stay declared before them.
BattleFigure::BattleFigure(const battle::BattleObj& obj, Node& layer, const BattleRes& index,
                           FontManager& fonts)
    : obj_(obj),
      index_(index),
      viewLayer_(layer.add<Group>().scaled(obj.data().viewScale)),
      backLayer_(viewLayer_.add<EffectLayer>(index).z(backDepth)),
      frontLayer_(viewLayer_.add<EffectLayer>(index).z(frontDepth)),
      texts_(fonts, layer) {
  if (!obj.isProjectile()) shadow_ = layer.add<Sprite>(PathConfig::shadowPath).z(shadowDepth);
  addCaption();
  showPose();
}

BattleFigure::~BattleFigure() {
  // The group and the shadow belong to the shared layer, and would stay on the screen if they were
  // not taken off here.
  viewLayer_.removeFromParent();
  shadow_.remove();
}

void BattleFigure::enterFrame() {
  showPose();
  // A frozen object is still posed and placed, but its effects and numbers stand still until it
  // thaws.
  if (obj_.isFreeze()) return;
  backLayer_.enterFrame();
  frontLayer_.enterFrame();
  texts_.step();
}

void BattleFigure::showHit(const battle::HitReport& hit) {
  const HeadTexts::Wording damage{"-" + numberText(hit.damage), FontStyle::Digits};
  if (hit.critical) {
    texts_.setDoubleHeadText({wholeWord, FontStyle::Crit}, damage, critScale, textOrigin(),
                             obj_.dir());
  } else {
    texts_.setHeadText(damage, textOrigin(), obj_.dir());
  }
  if (hit.effect.empty()) return;

  // The contact counts downwards from the middle of the body, as it stood before the blow.
  const double middle = shown_->body ? shown_->body->position.y / 2 : 0;
  // The layer is scaled with the figure, so the offset is divided by that scale: at scale 2, a
  // contact 40 away is set at 20 and drawn at 40.
  frontLayer_.addEffect(std::string(hit.effect),
                        Point(hit.pt.x, middle - hit.pt.y) * (1 / viewLayer_.scaleX()),
                        EffectLayer::Repeat::Once, maxSparks);
}

void BattleFigure::showMiss() {
  texts_.setHeadText({wholeWord, FontStyle::Miss}, textOrigin(), obj_.dir());
}

// It keeps its own size, however large the figure is drawn.
void BattleFigure::addCaption() {
  // The inverse of the group's scale cancels it: at 2 the caption is scaled by 0.5, and its gap of
  // 20 above the head stays 20 on the layer.
  const double scale = 1 / viewLayer_.scaleX();
  // A figure's anchor is its foot point, so head() is half its height.
  const Point place(0, 2 * obj_.view.head() + 20 * scale);
  const auto addName = [&](int size, const battle::BattleObj& bearer) {
    name_ = &viewLayer_.add<Label>(size, bearer.data().name)
                 .outlined()
                 .at(place)
                 .scaled(scale)
                 .z(nameDepth);
  };
  if (obj_.group() == battle::Group::Char) addName(20, obj_);
  // A figure with a master carries the master's name, in smaller letters.
  if (obj_.master) addName(16, *obj_.master);
  if (obj_.data().isBoss) {
    const std::string mark = "res/icon/battle/boss" + PathConfig::iconFormat;
    auto& sprite = viewLayer_.add<Sprite>(mark).at(place).scaled(scale).z(markDepth);
    // Before a name, not over it.
    if (name_) {
      // With a name 60 wide and a mark 40 wide, the mark's middle goes 50 + 6 = 56 to the left,
      // which leaves a gap of 6 between their edges.
      const double gap = 6;
      sprite.setPosition(place - Point((name_->width() + sprite.width()) / 2 + gap, 0) * scale);
    }
  }
}

void BattleFigure::showPose() {
  const battle::Pose& pose = obj_.view.pose();
  // An action that the folder lacks leaves the last one on the screen.
  if (pose.action != shown_ && (pose.action->files || !shown_)) {
    // On the first call shown_ is still null; the lookup then makes an empty list, and there is
    // nothing to hide.
    for (FigureSprite* part : parts_[shown_]) part->setVisible(false);
    shown_ = pose.action;
  }
  for (FigureSprite* part : partsOf(*shown_)) {
    part->setVisible(true);
    part->showFrame(pose.frame);
    part->faceLeft(pose.dir < 0);
  }

  viewLayer_.setPosition(onLayer(pose.x, pose.y));
  // At equal depth a character stands in front.
  const int bias = obj_.group() == battle::Group::Char ? 4 : 3;
  // A character at pz 12.7 gets 512 + 4 = 516, and any other object there 515.
  const int depth = toInt(std::floor(pose.pz + groundDepth)) + bias;
  if (depth != viewLayer_.zOrder()) viewLayer_.setZOrder(depth);
  // Field y grows downwards, so adding the height above the ground brings the shadow down to the
  // ground beneath a figure in the air.
  if (shadow_) shadow_->setPosition(onLayer(pose.x, obj_.y + obj_.groundHeight() + pose.pz));
}

// Sprites are made when an action is first shown, then kept and only hidden or shown again. The
// key is the action's address, so actions must not move while the figure lives. An action without
// files gets an empty list.
const BattleFigure::Parts& BattleFigure::partsOf(const battle::FigureAction& action) {
  const auto [entry, isNew] = parts_.try_emplace(&action);
  Parts& parts = entry->second;
  if (!isNew || !action.files) return parts;

  const auto addPart = [&](const std::string& folder, const std::string& file) {
    if (file.empty()) return;
    const std::string key = BattleObjUtil::getKey(folder + file);
    parts.push_back(&viewLayer_.add<FigureSprite>(index_, key).z(partsDepth));
  };
  const ResPack pack{obj_.data().resRoot, obj_.data().weaponRoot};
  addPart(pack.resRoot, action.files->body);
  addPart(pack.weaponFolder(), action.files->weapon);
  addPart(pack.resRoot, action.files->effect);
  return parts;
}

Point BattleFigure::textOrigin() const {
  // The group's position already includes figureOffset, which is taken out again here: with head()
  // at 60, the texts start 110 above the group's origin.
  return viewLayer_.position() + Point(0, obj_.view.head() - figureOffset);
}

}  // namespace zumel

/*
 * Builds the player's bars, the combo counter and the pads once, and then only rescales the bars
 * as the fight reports new values. The boss's bar is separate: it exists only after addBoss, and
 * showBoss does nothing until then.
 */
#include "client/fight/BattleMainUI.h"

#include <algorithm>

#include "client/fight/ControlCircle.h"
#include "client/fight/Label2D.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace zumel {
namespace {

enum class EmptiesTo { Left, Right };

// The anchor sits on the end towards which the bar empties, so scaling its width leaves that end
// in place. The point given is the middle of the full bar: one 200 wide with its middle at 214 is
// anchored at 114 for Left and at 314 for Right.
Sprite& addBar(Node& frame, const char* picture, Point middle, EmptiesTo end) {
  auto& bar = frame.add<Sprite>(picture);
  const double side = end == EmptiesTo::Left ? 0 : 1;
  return bar.anchored(side, 0.5).at(middle.x + (side - 0.5) * bar.width(), middle.y);
}

void addFace(Node& frame, const std::string& name, Point middle, double diameter) {
  auto& face = frame.add<Sprite>("res/icon/face/" + name + PathConfig::iconFormat).at(middle);
  // The longer side is fitted to the diameter and the proportions stay: 184 by 92 at diameter 92
  // is halved to 92 by 46.
  face.setScale(diameter / std::max(face.width(), face.height()));
}

}  // namespace

double BattleMainUI::Gauge::share() const {
  // A gauge without a maximum counts as empty, which also avoids a division by zero. The clamp
  // keeps a bar inside its frame: 30 of 120 gives 0.25, 150 of 120 gives 1.
  return maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0;
}

BattleMainUI::BattleMainUI(Core& core, std::string name, const SkillPad::Skills& skills,
                           Label2D& combo)
    : NodeOf(core.engine), Module(core) {
  const auto [width, height] = winSize();

  auto& frame = add<Sprite>("res/others/charBack.png").anchored(0, 1).at(10, height - 5);
  addFace(frame, player().text("job"), {56, 58}, 92);
  charHP_ = &addBar(frame, "res/others/charHP.png", {214, 68}, EmptiesTo::Left);
  charEP_ = &addBar(frame, "res/others/charEP.png", {194, 46}, EmptiesTo::Left);
  frame.add<Label>(16, std::move(name)).anchored(0, 1).at(116, 102);

  auto& comboPicture = add<Sprite>("res/others/combo.png");
  comboPicture.at(width - comboPicture.width() / 2 - 10, height - 200);
  combo.setEnd(comboPicture.position() - Point(80, 0));
  addChild(combo.shared_from_this());
  font_ = &combo;

  skillPad_ = &add<SkillPad>(templates(), skills).at(width - 80, 80);
  // The stick is given the skill pad, so the pad has to be made first.
  controlPad_ = &add<ControlCircle>(*skillPad_);
}

void BattleMainUI::addBoss(const Key& enemyId) {
  const auto [width, height] = winSize();
  auto& frame = add<Sprite>("res/others/bossBack.png").anchored(1, 1).at(width - 10, height - 5);
  bossHP_ = &addBar(frame, "res/others/bossHP.png", {209, 68}, EmptiesTo::Right);

  const Row* enemy = templates().get("Enemy", enemyId);
  // An enemy without a row still has its bar, but neither name nor face.
  if (!enemy) return;
  frame.add<Label>(20, enemy->text("name")).anchored(1, 0).at(386, 83);
  const Row* creature = templates().get("Creature", enemy->text("cid"));
  if (creature && creature->has("portrait")) {
    addFace(frame, creature->text("portrait"), {448, 58}, 86);
  }
}

void BattleMainUI::showPlayer(Gauge hp, Gauge energy) {
  charHP_->setScale(hp.share(), 1);
  charEP_->setScale(energy.share(), 1);
  // The pad gets the energy itself, not its share of the maximum.
  skillPad_->showEnergy(energy.value);
}

void BattleMainUI::showBoss(Gauge hp) {
  if (bossHP_) bossHP_->setScale(hp.share(), 1);
}

}  // namespace zumel

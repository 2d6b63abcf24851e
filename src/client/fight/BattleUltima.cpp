/*
 * Shows an ultimate's cut-in in two layers with separate lives. The picture is a child of the HUD,
 * runs one short action and holds the battle while it exists; the backdrop is a child of the
 * moving container and outlasts it. A second show() replaces the picture but keeps a backdrop that
 * is already up, and sets its timer again.
 */
#include "client/fight/BattleUltima.h"

#include <algorithm>
#include <utility>

#include "client/fight/BattleMainUI.h"
#include "engine/Engine.h"
#include "engine/ParticleRain.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

constexpr double backdropSeconds = 3;

// How much larger than the design size the stage is.
Point stretch(Size stage) {
  return {stage.width / Engine::designSize.width, stage.height / Engine::designSize.height};
}

}  // namespace

BattleUltima::BattleUltima(Core& core, Node& container, BattleMainUI& hud,
                           std::function<Point()> ownView)
    : Module(core), container_(container), hud_(hud), ownView_(std::move(ownView)) {}

BattleUltima::~BattleUltima() { hideSkill(); }

void BattleUltima::show(const std::string& name) {
  showSkill(name);
  if (!backdrop_) raiseBackdrop();
  backdropTime_ = core().engine.scheduler().after(backdropSeconds, [this] { backdrop_.remove(); });
}

void BattleUltima::step() {
  // The container's own shift is taken off: with the view at -1000 on a 1000 wide screen the
  // backdrop goes to 500 + 1000 = 1500, which shows at 500.
  if (backdrop_) backdrop_->setPosition(winSize().center() - ownView_());
}

void BattleUltima::showSkill(const std::string& name) {
  hideSkill();
  const auto [width, height] = winSize();
  const Point scale = stretch(winSize());
  auto& picture = hud_.add<Group>().sized(width, height).scaled(scale.x);
  path_ = uiPicture("ultima", name);
  picture.add<Sprite>(path_).anchored(0, 0);
  picture.at(width - 540, 630 * scale.y).setOpacity(0);
  // The slide lasts 0.16 + 0.32 + 0.134 = 0.614 seconds, then hideSkill() ends the hold on the
  // battle.
  picture.run(sequence({parallel({fadeTo(0.16, 1), moveBy(0.16, {30, 0})}), moveBy(0.32, {30, 0}),
                        parallel({fadeTo(0.134, 0), moveBy(0.134, {100, 0})}),
                        call([this] { hideSkill(); })}));
  picture_ = picture;
  hud_.skillPad().setSweepsPaused(true);
}

// path_ must still name the picture being taken down, so showSkill() calls this before it sets the
// new path.
void BattleUltima::hideSkill() {
  if (!picture_) return;
  picture_.remove();
  core().engine.textures().remove(path_);
  hud_.skillPad().setSweepsPaused(false);
}

void BattleUltima::raiseBackdrop() {
  const auto [width, height] = winSize();
  auto& backdrop = container_.add<Sprite>(uiPicture("ultima", "back1")).sized(width, height);
  auto& rain = backdrop.add<ParticleRain>(
      uiPicture("ultima", "fire"), ParticleRain::Settings{.count = 10, .speed = 50, .life = 4},
      core().random);
  rain.at(width, height / 2).setRotation(90);
  rain.setScale(1, 30);
  backdrop_ = backdrop;
  step();
}

}  // namespace zumel

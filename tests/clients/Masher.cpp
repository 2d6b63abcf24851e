/*
 * Plays a whole battle by hammering the attack and steering, each on its own beat counted in
 * engine steps. A Fighter on the same driver brings the battle up and leaves it, but the loop
 * between is this class's own. run() and attack() remember what is held and send changes only. The
 * outcome has to be read before leave() taps the scene away.
 */
#include "clients/Masher.h"

#include <cmath>

#include "client/fight/BattleMainUI.h"
#include "client/fight/BattleScene.h"
#include "clients/FightHands.h"
#include "engine/Scheduler.h"

namespace zumel::test {

using battle::BattleObj;

bool Masher::play() {
  // Cleared first, so that a battle that never begins does not show the last one's outcome.
  won_ = false;
  hitPointsLeft_ = seconds_ = 0;
  if (!fighter_.begin()) return false;
  const NodeRef<BattleScene> battle = *fighter_.scene();
  const auto over = [&] { return !battle || battle->field().isEnd(); };
  for (int step = 0; !over(); ++step) {
    if (step * Scheduler::step > patienceSeconds) return false;
    if (step % pace_.stepsPerLook == 0) {
      const battle::BattleField& field = battle->field();
      const BattleObj& own = field.currentPlayer();
      const BattleObj* enemy = own.isDead() ? nullptr : nearestEnemy(field);
      int dir = 0;
      if (enemy) {
        const double reach = reachOf(field, battle->hud().skillPad().slots().front().skill);
        const int toward = battle::getDirection(enemy->x(), own.x());
        // Standing at 400 and facing right with a reach of 80, he stays for an enemy at 460, runs
        // right for one at 500, and turns left for one at 360.
        if (toward != own.dir() || std::abs(enemy->x() - own.x()) > reach) dir = toward;
      }
      run(dir);
    }
    if (step % pace_.stepsPerPress == 0) attack(true);
    // At the steady pace the press falls on steps 0, 10, 20 and the release on 4, 14, 24.
    // `stepsHeld` must stay below `stepsPerPress`, or the remainder never equals it and the attack
    // is not released.
    if (step % pace_.stepsPerPress == pace_.stepsHeld) attack(false);
    driver_.step();
  }
  if (battle) {
    const battle::BattleField& field = battle->field();
    BattleObj& own = field.currentPlayer();
    won_ = field.getObjects(own, battle::Relation::Enemy).empty();
    hitPointsLeft_ = own.getProp(battle::prop::hp) / own.getProp(battle::prop::hpMax);
    seconds_ = field.tick() / 1000.0;
  }
  run(0);
  attack(false);
  return fighter_.leave();
}

void Masher::run(int dir) {
  if (dir == dir_) return;
  using enum Touch::Phase;
  if (hands_ == Hands::Keys) {
    const auto key = [](int dir) { return dir < 0 ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT; };
    if (dir_ != 0) sendKey(SDL_KEYUP, key(dir_));
    if (dir != 0) sendKey(SDL_KEYDOWN, key(dir));
    driver_.engine().pollInput();
  } else {
    if (dir_ != 0) driver_.touch(Ended, stickKnob(dir_), stickFinger);
    if (dir != 0) driver_.touch(Began, stickKnob(dir), stickFinger);
  }
  dir_ = dir;
}

void Masher::attack(bool down) {
  if (down == attacking_) return;
  attacking_ = down;
  if (hands_ == Hands::Keys) {
    sendKey(down ? SDL_KEYDOWN : SDL_KEYUP, SDL_SCANCODE_J);
    driver_.engine().pollInput();
    return;
  }
  const BattleScene* scene = fighter_.scene();
  if (!scene) return;
  const SkillPad& pad = scene->hud().skillPad();
  const Point button = pad.toStage()(pad.slots().front().position);
  driver_.touch(down ? Touch::Phase::Began : Touch::Phase::Ended, button, padFinger);
  // Lifting either finger lets go of both controls, so the stick is put down again.
  if (!down && dir_ != 0) {
    driver_.touch(Touch::Phase::Ended, stickKnob(dir_), stickFinger);
    driver_.touch(Touch::Phase::Began, stickKnob(dir_), stickFinger);
  }
}

}  // namespace zumel::test

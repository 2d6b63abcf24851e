#include "clients/Masher.h"

#include <cmath>

#include "client/fight/BattleMainUI.h"
#include "client/fight/BattleScene.h"
#include "client/fight/ControlCircle.h"
#include "engine/Scheduler.h"
#include "engine/Sdl.h"

namespace zumel::test {
namespace {

using battle::BattleObj;

constexpr int stickFinger = 1, padFinger = 2;
constexpr double patienceSeconds = 300;

const BattleObj* nearestEnemy(const battle::BattleField& field) {
  BattleObj& own = field.currentPlayer();
  const auto enemies = field.getObjects(own, battle::Relation::Enemy);
  const auto nearest = std::ranges::min_element(
      enemies, {}, [&](const BattleObj* enemy) { return std::abs(enemy->x() - own.x()); });
  return nearest == enemies.end() ? nullptr : *nearest;
}

void send(Uint32 type, SDL_Scancode key) {
  SDL_Event event{.key = {.type = type, .keysym = {key, SDL_GetKeyFromScancode(key), 0, 0}}};
  SDL_PushEvent(&event);
}

}  // namespace

bool Masher::play() {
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
        const SkillPad::Slot& attack = battle->hud().skillPad().slots().front();
        const battle::SkillRow* skill = field.currentPlayer().field().design().skill(attack.skill);
        const double reach = skill ? skill->maxregion : 0;
        const int toward = battle::getDirection(enemy->x(), own.x());
        if (toward != own.dir() || std::abs(enemy->x() - own.x()) > reach) dir = toward;
      }
      run(dir);
    }
    if (step % pace_.stepsPerPress == 0) attack(true);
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
  const auto knob = [](int dir) { return ControlCircle::center + Point(50 * dir, 0); };
  if (hands_ == Hands::Keys) {
    const auto key = [](int dir) { return dir < 0 ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT; };
    if (dir_ != 0) send(SDL_KEYUP, key(dir_));
    if (dir != 0) send(SDL_KEYDOWN, key(dir));
    driver_.engine().pollInput();
  } else {
    if (dir_ != 0) driver_.touch(Ended, knob(dir_), stickFinger);
    if (dir != 0) driver_.touch(Began, knob(dir), stickFinger);
  }
  dir_ = dir;
}

void Masher::attack(bool down) {
  if (down == attacking_) return;
  attacking_ = down;
  if (hands_ == Hands::Keys) {
    send(down ? SDL_KEYDOWN : SDL_KEYUP, SDL_SCANCODE_J);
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
    const Point knob = ControlCircle::center + Point(50 * dir_, 0);
    driver_.touch(Touch::Phase::Ended, knob, stickFinger);
    driver_.touch(Touch::Phase::Began, knob, stickFinger);
  }
}

}  // namespace zumel::test

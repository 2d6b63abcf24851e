/*
 * Plays a battle by looking at the field every few steps, deciding on a grip, and turning its
 * difference from the last grip into touches or key events. begin() has to bring up a running
 * battle before fight() can steer it, and leave() then clears the result. What the controls hold
 * at the moment is kept in `grip_`, which hold() alone updates.
 */
#include "clients/Fighter.h"

#include <array>
#include <cmath>

#include "client/fight/BattleMainUI.h"
#include "client/fight/BattleScene.h"
#include "client/fight/SkillButton.h"
#include "clients/FightHands.h"
#include "engine/Scheduler.h"

namespace zumel::test {
namespace {

using battle::BattleObj;

// It thinks about as fast as a person does.
constexpr int stepsPerDecision = 8;

}  // namespace

BattleScene* Fighter::scene() const { return driver_.find<BattleScene>(); }

bool Fighter::begin() {
  if (!driver_.waitUntil([&] { return scene(); })) return false;
  // A hundred rounds of a quarter second give the story and the intro 25 virtual seconds to go
  // away.
  for (int taps = 0; taps < 100; ++taps) {
    driver_.wait(0.25);
    if (scene()->field().tick() > battle::BattleConfig::STEP) return true;
    driver_.tap({driver_.engine().winSize().width / 2, 150});
  }
  return false;
}

bool Fighter::fight(const std::function<bool()>& enough) {
  if (!scene()) return false;
  const NodeRef<BattleScene> battle = *scene();
  // The scene may go away during a step, so the reference is tested before the field is read, and
  // `enough` before it is called.
  const auto over = [&] { return !battle || !battle->field().isStart() || (enough && enough()); };
  bool done = false;
  // `done` is set within the condition, so that running out of time leaves it false.
  for (int step = 0; !(done = over()) && step * Scheduler::step < patienceSeconds; ++step) {
    if (step % stepsPerDecision == 0) hold(decide(*battle.get()));
    driver_.step();
  }
  // Lets go after a timeout too, so that a later fight starts from an empty grip.
  hold({});
  return done;
}

bool Fighter::leave() {
  const auto way = [&] {
    Node* invitation = driver_.findText("点击屏幕继续");
    return invitation ? invitation : driver_.findImage("res/others/okUp.png");
  };
  // A scene that has already gone counts as left, with nothing to tap.
  if (!driver_.waitUntil([&] { return !scene() || way(); }, patienceSeconds)) return false;
  if (!scene()) return true;
  driver_.wait(1);
  driver_.tap(*way());
  return !scene();
}

// Closes in on the nearest enemy, then uses the first skill that is ready, or else the attack.
Fighter::Grip Fighter::decide(const BattleScene& scene) {
  const BattleObj& own = scene.field().currentPlayer();
  const BattleObj* enemy = nearestEnemy(scene.field());
  if (!enemy || own.isDead()) return {};

  const SkillPad& pad = scene.hud().skillPad();
  const double distance = std::abs(enemy->x() - own.x());
  Grip grip{battle::getDirection(enemy->x(), own.x())};
  const auto reaches = [&](const SkillPad::Slot& slot) {
    // A reach of 0 stands for an unknown skill, which must not pass even at distance 0.
    const double reach = reachOf(scene.field(), slot.skill);
    return reach > 0 && distance <= reach;
  };
  for (const SkillPad::Slot& slot : pad.slots()) {
    const bool ready =
        slot.button && !slot.button->sweeping() && own.getProp(battle::prop::ep) >= slot.cost;
    // The first slot is the attack. When not ready it is still noted, but without ending the loop,
    // so a later slot that is ready and reaches replaces it. With slot 1 sweeping and slot 2
    // ready, slot 2 wins; with neither, the attack stays.
    const bool isAttack = &slot == &pad.slots().front();
    if (!(ready || isAttack) || !reaches(slot)) continue;
    grip.button = pad.toStage()(slot.position);
    grip.place = static_cast<int>(slot.place);
    if (ready) break;
  }
  return grip;
}

void Fighter::hold(const Grip& grip) {
  // An unchanged grip sends nothing, so a finger or key stays down across decisions.
  if (grip == grip_) return;
  hands_ == Hands::Keys ? press(grip_, grip) : touch(grip_, grip);
  grip_ = grip;
}

void Fighter::touch(const Grip& from, const Grip& to) {
  using enum Touch::Phase;
  const auto knob = stickKnob;
  // Either finger's lifting lets go of both controls, so both are put down anew.
  if (from.button) driver_.touch(Ended, *from.button, padFinger);
  // Going from running right to running right with a button takes three touches: stick up, stick
  // down, button down.
  if (from.dir != 0) driver_.touch(Ended, knob(from.dir), stickFinger);
  if (to.dir != 0) driver_.touch(Began, knob(to.dir), stickFinger);
  if (to.button) driver_.touch(Began, *to.button, padFinger);
}

void Fighter::press(const Grip& from, const Grip& to) {
  // The arrows for one direction and the letters for the other, to use both.
  const auto stickKey = [](int dir) { return dir < 0 ? SDL_SCANCODE_LEFT : SDL_SCANCODE_D; };
  const auto buttonKey = [](int place) {
    constexpr std::array keys{SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L,
                              SDL_SCANCODE_I, SDL_SCANCODE_U, SDL_SCANCODE_SPACE};
    // The place is the index of its key, 0 for J up to 5 for the space bar; at() throws for one
    // beyond.
    return keys.at(static_cast<size_t>(place));
  };
  const auto send = sendKey;
  // Keys are independent of each other, so each control is compared by itself: a change of skill
  // leaves the direction held.
  if (from.dir != to.dir) {
    if (from.dir != 0) send(SDL_KEYUP, stickKey(from.dir));
    if (to.dir != 0) send(SDL_KEYDOWN, stickKey(to.dir));
  }
  if (from.place != to.place) {
    if (from.place >= 0) send(SDL_KEYUP, buttonKey(from.place));
    if (to.place >= 0) send(SDL_KEYDOWN, buttonKey(to.place));
  }
  driver_.engine().pollInput();
}

}  // namespace zumel::test

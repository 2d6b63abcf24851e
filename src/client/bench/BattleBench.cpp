/*
 * Switches between a test menu and one battle, polling the bench connection on every scheduler
 * step. The host bundles references to the other members, and the battle visit works on that host
 * until showMenu destroys it.
 */
#include "client/bench/BattleBench.h"

#include <utility>

#include "base/Clock.h"
#include "client/bench/BattleTest.h"
#include "client/bench/CreateTestMenu.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace zumel {

BattleBench::BattleBench(Engine& engine, const Content& content, const Clock& clock,
                         Platform& platform, Id enemyList)
    : enemyList_(std::move(enemyList)),
      random_(clock.seconds()),
      layers_(engine),
      timer_(engine.scheduler()),
      host_{engine,  content,      clock, random_, platform,
            layers_, battleLayer_, net_,  timer_,  messages_},
      polling_(engine.scheduler().every(0, [this] { server_.poll(); })) {
  net_.connect({});
  showMenu();
}

// Defined here, where BattleTest is a complete type, as the unique_ptr to it requires; the header
// only declares that class.
BattleBench::~BattleBench() = default;

void BattleBench::showMenu() {
  visit_.reset();
  layers_.login().add<CreateTestMenu>(
      std::vector<CreateTestMenu::Entry>{{true, "开始游戏", [this] { showBattle(); }}});
}

void BattleBench::showBattle() {
  layers_.clear();
  // The visit ends a step later, since it is still at work when it asks to.
  visit_ = std::make_unique<BattleTest>(host_, server_, enemyList_, [this] {
    // Keeping the subscription in a member keeps the delayed call alive after this callback
    // returns.
    returning_ = host_.engine.scheduler().after(0, [this] { showMenu(); });
  });
}

}  // namespace zumel

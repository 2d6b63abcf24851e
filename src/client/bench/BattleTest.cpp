/*
 * Plays a battle on an invented player record instead of a real account. Construction builds the
 * core on that record and ties `back` to both the server's exit signal and the close button;
 * destruction empties the connection and the layers.
 */
#include "client/bench/BattleTest.h"

#include "client/bench/BenchConnection.h"
#include "client/core/Layers.h"
#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

// A swordsman with three skills, the ultimate and two pets.
Value emulatedPlayer() {
  const auto pet = [](int id) { return Value::object({{"id", id}, {"level", 1}}); };
  // `b_pet` is keyed by pet id and `b_battlePet` by battle place, so pet 3 stands under "3" in one
  // and "2" in the other.
  return Value::object(
      {{"id", "1"},
       {"job", 1},
       {"name", "wuj"},
       {"level", 1},
       {"scene", "1"},
       {"b_activeSkill", Value::object({{"skill1", 1101}, {"skill2", 1102}, {"skill3", 1103}})},
       {"b_ulti", Value::object({{"1201", Value::object({{"level", 1}})}})},
       {"activeUlti", 1},
       {"b_pet", Value::object({{"1", pet(1)}, {"3", pet(3)}})},
       {"b_battlePet", Value::object({{"1", pet(1)}, {"2", pet(3)}})}});
}

}  // namespace

BattleTest::BattleTest(const Host& host, BenchConnection& server, const Id& enemyList,
                       std::function<void()> back)
    : server_(server),
      core_(host, emulatedPlayer(), 0),
      manual_(core_, loading_, server, enemyList),
      end_(server.clientExited.connect(back)) {
  // The initializer list has already handed a copy of `back` to the signal, so it may be moved
  // from here.
  core_.layers.alert()
      .add<MenuItem>(skin("close1"), skin("close2"))
      .scaled(0.6)
      .at(host.engine.winSize().width - 18, 18)
      .onTap(std::move(back));
}

BattleTest::~BattleTest() {
  // Replies still waiting in the inbox are dropped, so they cannot reach the next visit.
  server_.close();
  core_.layers.clear();
}

}  // namespace zumel

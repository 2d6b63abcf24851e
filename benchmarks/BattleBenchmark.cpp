// One logic frame of a fight in full swing: a character and two pets against a crowd of the sample
// game's monsters, all on their trees and all too tough to die.
#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "base/Random.h"
#include "battle/BattleEmu.h"
#include "battle/field/BattleField.h"
#include "data/Content.h"
#include "rules/PlayerRecord.h"

namespace zumel::battle {
namespace {

// A battle's log only grows, so a fight is given the length of a real one and then begun anew.
constexpr int openingFrames = 200, measuredFrames = 2000;
constexpr double endlessHp = 1e12;

struct HitCounter : BattleListener {
  void onHit(const BattleObj&, const HitReport&) override { ++hits; }

  double hits = 0;
};

Value crowdedBattle(const Content& content, int enemyCount) {
  PlayerRecord player(Value::object({{"id", 1}, {"job", 1}, {"level", 15}}));
  player.set("b_battlePet", 1, Value::object({{"id", 1}}));
  player.set("b_battlePet", 2, Value::object({{"id", 2}}));
  Random random(1);
  BattleEmu emu(content, random);
  Value message = *emu.getBattleFieldData(1, getRawBattleFieldData_Mobile(1),
                                          [&](const Id&) { return &player; });

  // The same twenty over and over, so that crowds differ only in size.
  Value::List twenty, enemies;
  for (int wave = 2; twenty.size() < 20; ++wave) {
    const auto drawn = emu.getEnemies({std::to_string(wave)});
    twenty.insert(twenty.end(), drawn->enemies.begin(), drawn->enemies.end());
  }
  for (int i = 0; i < enemyCount; ++i) enemies.push_back(twenty[i % 20]);
  const Value teams = Value(message["team"]).set(2, Value::object({{"enemies", enemies}}));
  return message.set("team", teams).set("controlType", "3");
}

void BattleFrame(benchmark::State& state) {
  const LogRedirect silence([](std::string_view) {});
  const Content content(defaultContentDir());
  BattleDesign design(content);
  BattleData data = *BattleData::read(crowdedBattle(content, state.range()), 1, design);
  for (ObjectData& object : data.objects) {
    object.property[prop::hp] = object.property[prop::hpMax] = endlessHp;
  }

  HitCounter counter;
  std::optional<BattleField> field;
  int framesLeft = 0;
  for ([[maybe_unused]] auto _ : state) {
    if (framesLeft-- == 0) {
      state.PauseTiming();
      const double counted = counter.hits;
      field.emplace(design, data).start(counter);
      for (int i = 0; i < openingFrames; ++i) field->doProcess({});
      counter.hits = counted;
      framesLeft = measuredFrames - 1;
      state.ResumeTiming();
    }
    field->doProcess({});
  }
  if (field->isEnd()) state.SkipWithError("a side has died out");
  state.counters["hits"] = {counter.hits, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BattleFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zumel::battle

// The server's check of a reported fight: the longest of the sample game's dungeon fights, and a
// fight against the world boss until the hero falls, fought again from their inputs.
// `percentOfFight` is the replay's time against the fight's own length.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/Log.h"
#include "base/Random.h"
#include "battle/BattleEmu.h"
#include "battle/field/BattleField.h"
#include "battle/field/BattleReplay.h"
#include "data/Content.h"
#include "rules/PlayerRecord.h"

namespace zumel::battle {
namespace {

// 18000 frames, the bound for a fight that is never judged; `fight` then returns nothing.
constexpr int maxFrames = 10 * 60 * 30;

// Catches the verdict of the field it listens to. `exit` stays empty until then, which is what
// keeps the loop in `fight` going.
struct Fought : BattleListener {
  void onJudged(const ExitRecord& record) override { exit = record; }
  std::optional<ExitRecord> exit;
};

// Wears what its level allows, walks up to the nearest foe and holds the attack.
PlayerRecord hero(const Template& templates, int level) {
  PlayerRecord player(Value::object({{"id", 1}, {"job", 1}, {"level", level}}));
  for (const Row* equip : templates.getTemplate("Equip")) {
    // A piece that names no job suits everyone.
    if (equip->has("job") && equip->integer("job") != 1) continue;
    // Whole-number division: level 1 allows colour 0, level 2 colour 1, and level 20 colour 5,
    // from 22 / 4.
    if (templates.get("Item", equip->id())->integer("color") > (level + 2) / 4) continue;
    // Stored under the piece's type, so of several allowed pieces of one type the last in the
    // table is worn.
    player.set("b_equip", equip->text("type"), Value::object({{"id", equip->id()}}));
  }
  return player;
}

// Plays one fight by a fixed rule, without chance of its own, and returns the judged record, whose
// inputs `replayExit` later takes with the same data.
std::optional<ExitRecord> fight(BattleDesign& design, const BattleData& data) {
  BattleField field(design, data);
  Fought fought;
  field.start(fought);
  const Id attack = field.currentPlayer().data().row->text("skillId");
  const double reach = design.skill(attack)->maxregion;
  for (int frame = 0; frame < maxFrames && !fought.exit; ++frame) {
    const BattleObj& own = field.currentPlayer();
    // Signed distance to the nearest foe. It starts at the field's width, so with no foe about the
    // hero walks right.
    double gap = field.width();
    for (const BattleObj* enemy : field.getObjects(field.currentPlayer(), Relation::Enemy)) {
      if (std::abs(enemy->x() - own.x()) < std::abs(gap)) gap = enemy->x() - own.x();
    }
    // With the hero at 300 and a foe at 100 the gap is -200: he heads left, and attacks only if
    // the reach is 200 or more. The direction is given while attacking too.
    field.doProcess(
        {gap < 0 ? -1 : 1, std::abs(gap) <= reach ? std::optional(attack) : std::nullopt});
  }
  return fought.exit;
}

void ReplayDungeonFight(benchmark::State& state) {
  const LogRedirect silence([](std::string_view) {});
  const Content content(defaultContentDir());
  BattleDesign design(content);
  // A fixed seed, so that each run of the benchmark draws the same numbers.
  Random random(1);
  std::optional<BattleData> longest;
  PlayerInputs inputs;
  for (const Row* dungeon : content.templates.getTemplate("Dungeon")) {
    const PlayerRecord player = hero(content.templates, dungeon->integer("level"));
    RawBattleFieldData request{.charList = {"1"}, .enemyList = dungeon->text("enemyList")};
    const auto message = BattleEmu(content, random).getBattleFieldData(1, request, [&](const Id&) {
      return &player;
    });
    auto data = BattleData::read(*message, 1, design);
    const auto exit = fight(design, *data);
    // Only wins count, and their length is the tick of the last input. Empty `inputs` mean that no
    // win has been kept yet.
    if (exit && exit->result == BattleResult::Win &&
        (inputs.empty() || exit->inputs.back().tick > inputs.back().tick)) {
      // Data and inputs are kept as a pair, since a replay needs the inputs of the very fight that
      // the data set up. The move comes after the fight, which still read the data.
      longest = std::move(data);
      inputs = exit->inputs;
    }
  }
  if (!longest) return state.SkipWithError("no dungeon was won");

  double seconds = 0;
  for ([[maybe_unused]] auto _ : state) {
    const auto begun = std::chrono::steady_clock::now();
    const auto replayed = replayExit(design, *longest, inputs);
    // A replay that ends otherwise did not repeat the fight, so its time would mean nothing.
    if (!replayed || replayed->result != BattleResult::Win) {
      return state.SkipWithError("the replay is no win");
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  }
  // Ticks are milliseconds. The fight's length runs to its last input, not to the verdict.
  const double fightSeconds = inputs.back().tick / 1000.0;
  state.counters["fightSeconds"] = fightSeconds;
  state.counters["inputs"] = static_cast<double>(inputs.size());
  // The mean replay against the fight: 0.6 s over 3 iterations of a 40 s fight is 100 * 0.6 / 3 /
  // 40 = 0.5 percent.
  state.counters["percentOfFight"] =
      100 * seconds / static_cast<double>(state.iterations()) / fightSeconds;
}
BENCHMARK(ReplayDungeonFight)->Unit(benchmark::kMillisecond);

// Unlike the dungeon's, this fight need not be won: any verdict will do, and the damage done is
// what the replay must reproduce.
void ReplayWorldBossFight(benchmark::State& state) {
  const LogRedirect silence([](std::string_view) {});
  const Content content(defaultContentDir());
  BattleDesign design(content);
  Random random(1);
  const PlayerRecord player = hero(content.templates, 20);
  // The boss's id is read from its enemy list, because the properties below are keyed by it.
  const Id boss = content.templates.get("EnemyList", "worldBoss")->text("foe1");
  RawBattleFieldData request{
      .charList = {"1"},
      .enemyList = "worldBoss",
      .extra = Value::object(
          {{"propList", Value::object({{boss, Value::object({{"110", 1e6}, {"111", 1e6}})}})}})};
  const auto message =
      BattleEmu(content, random).getBattleFieldData(1, request, [&](const Id&) { return &player; });
  const auto data = BattleData::read(*message, 1, design);
  const auto exit = fight(design, *data);
  if (!exit) return state.SkipWithError("the boss fight was not judged");

  double seconds = 0;
  for ([[maybe_unused]] auto _ : state) {
    const auto begun = std::chrono::steady_clock::now();
    const auto replayed = replayExit(design, *data, exit->inputs);
    // Compared exactly, with no tolerance: the same data and inputs must give the same damage.
    if (!replayed || replayed->damage != exit->damage) {
      return state.SkipWithError("the replay did other damage");
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  }
  const double fightSeconds = exit->inputs.back().tick / 1000.0;
  state.counters["fightSeconds"] = fightSeconds;
  // The sign is turned for display: a recorded -5000 shows as 5000.
  state.counters["damage"] = -exit->damage;
  state.counters["percentOfFight"] =
      100 * seconds / static_cast<double>(state.iterations()) / fightSeconds;
}
BENCHMARK(ReplayWorldBossFight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumel::battle

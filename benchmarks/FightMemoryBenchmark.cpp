// The client's peak memory through the heaviest fights of the sample game, in one process with the
// town, its fonts and a screen read first: the town, a fight's loading, the fight, and the town
// again. Each is sampled as the real window is watched: `VmHWM` every 10 ms, the peak reset after
// each reading. The counters are megabytes; the time is of no interest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "base/Log.h"
#include "base/Random.h"
#include "battle/BattleEmu.h"
#include "clients/Fighter.h"
#include "clients/TestClient.h"
#include "data/Content.h"
#include "engine/Engine.h"
#include "rules/PlayerRecord.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

class PeakSampler {
 public:
  PeakSampler() {
    thread_ = std::thread([this] {
      while (!done_) {
        sample();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
  }
  PeakSampler(const PeakSampler&) = delete;
  ~PeakSampler() {
    done_ = true;
    thread_.join();
  }

  // The highest since the last call, in megabytes.
  double take() {
    sample();
    return static_cast<double>(peak_.exchange(0)) / 1024;
  }

 private:
  void sample() {
    std::ifstream status("/proc/self/status");
    long kilobytes = 0;
    for (std::string word; status >> word;) {
      if (word == "VmHWM:") status >> kilobytes;
    }
    std::ofstream("/proc/self/clear_refs") << "5";
    for (long seen = peak_; seen < kilobytes && !peak_.compare_exchange_weak(seen, kilobytes);) {
    }
  }

  std::atomic<long> peak_ = 0;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

// Draws as the window does, every other step, so that pictures are read when first drawn and let
// go when no longer.
class DrawnClient : public test::ScriptedClient {
 public:
  void step() override {
    ScriptedClient::step();
    if (++steps_ % 2 == 0) engine().showFrame();
  }

 private:
  long steps_ = 0;
};

// Against a row of EnemyList, or with none against a character of another job.
void FightPeak(benchmark::State& state, const char* enemyList) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const LogRedirect quiet([](std::string_view) {});
  PeakSampler sampler;
  for ([[maybe_unused]] auto _ : state) {
    DrawnClient client;
    const Value pet = Value::object({{"id", 2}, {"level", 15}});
    client.enterScene(Value::object(
        {{"level", 15},
         {"b_activeSkill", Value::object({{"skill1", 1101}, {"skill2", 1104}, {"skill3", 1103}})},
         {"activeUlti", 1},
         {"b_pet", Value::object({{"2", pet}})},
         {"b_battlePet", Value::object({{"1", pet}})}}));
    client.open("SkillPanel");
    client.wait(1);
    client.core().screens.close("SkillPanel");
    client.wait(2);
    const double town = sampler.take();

    Random random(1);
    const PlayerRecord rival(
        Value::object({{"id", "2"}, {"name", "对手"}, {"job", 3}, {"level", 15}}));
    const bool duel = *enemyList == '\0';
    const auto battle =
        battle::BattleEmu(test::sampleContent(), random)
            .getBattleFieldData(
                7,
                {.charList = duel ? std::vector<Id>{"1", "2"} : std::vector<Id>{"1"},
                 .isPVP = duel,
                 .enemyList = enemyList},
                [&](const Id& id) { return id == "2" ? &rival : &client.player(); });
    client.receive("onPrepareEnterBattle", battle.value());
    test::Fighter fighter(client);
    if (!fighter.begin()) state.SkipWithError("the fight did not begin");
    const double loading = sampler.take();
    int steps = 0;
    (void)fighter.fight([&] { return ++steps > 12 * 60; });
    const double fight = sampler.take();

    client.receive(
        "onServerExitBattle", 7,
        Value::object({{"result", 1}, {"exitConfig", 1}, {"dungeonID", 1}, {"boss", false}}),
        Value());
    if (!fighter.leave()) state.SkipWithError("the fight did not end");
    client.wait(3);
    state.counters["town"] = town;
    state.counters["loading"] = loading;
    state.counters["fight"] = fight;
    state.counters["back"] = sampler.take();
  }
}
BENCHMARK_CAPTURE(FightPeak, Ogre, "4")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FightPeak, Dragon, "10")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FightPeak, Titan, "worldBoss")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FightPeak, Rival, "")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zumel

// The first story fight as newcomers play it: each a new account of one job, with the server's
// random numbers seeded anew, who follows the tutorial to the first dungeon and then hammers the
// attack there by keys or by the button (`Masher`), never dodging. The counters: the share of
// newcomers who win at the first try (`first`) and by the second (`second`), and of the first
// tries won, the mean share of the hero's hit points left (`hpLeft`) and the mean length in seconds
// of play (`seconds`). The time is of no interest.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Log.h"
#include "base/Random.h"
#include "client/fight/BattleScene.h"
#include "clients/Masher.h"
#include "scenarios/Newcomer.h"

namespace zumel {
namespace {

constexpr int newcomers = 20;
constexpr int tries = 2;

struct Outcome {
  int wonAt = 0;  // The try, or 0 for none.
  double hitPointsLeft = 0, seconds = 0;
};

Outcome playFirstFight(int job, uint64_t seed, test::Masher::Hands hands) {
  test::TestServer server;
  server.world().random = Random(seed);
  test::Newcomer newcomer(server);
  newcomer.signUp(job);
  newcomer.wait(0.5);
  newcomer.tapText("立即领取");
  for (int round = 1; round <= tries; ++round) {
    if (!newcomer.followUntil([&] { return newcomer.find<BattleScene>(); })) break;
    test::Masher masher(newcomer, hands);
    if (!masher.play()) break;
    if (masher.won()) return {round, masher.hitPointsLeft(), masher.seconds()};
    newcomer.wait(2);
    newcomer.core().screens.close("WybqPanel");  // Which a defeat opens.
  }
  return {};
}

void FirstFight(benchmark::State& state, int job, test::Masher::Hands hands) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const LogRedirect quiet([](std::string_view) {});
  for ([[maybe_unused]] auto _ : state) {
    int first = 0, second = 0;
    double hitPointsLeft = 0, seconds = 0;
    for (uint64_t seed = 1; seed <= newcomers; ++seed) {
      const Outcome outcome = playFirstFight(job, seed, hands);
      second += outcome.wonAt == 2;
      if (outcome.wonAt != 1) continue;
      ++first;
      hitPointsLeft += outcome.hitPointsLeft;
      seconds += outcome.seconds;
    }
    state.counters["first"] = static_cast<double>(first) / newcomers;
    state.counters["second"] = static_cast<double>(first + second) / newcomers;
    state.counters["hpLeft"] = first ? hitPointsLeft / first : 0;
    state.counters["seconds"] = first ? seconds / first : 0;
  }
}

using enum test::Masher::Hands;
BENCHMARK_CAPTURE(FirstFight, SwordsmanByKeys, 1, Keys)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstFight, SwordsmanByTouch, 1, Touch)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstFight, WitchByKeys, 3, Keys)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstFight, WitchByTouch, 3, Touch)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zumel

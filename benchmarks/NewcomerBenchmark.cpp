// The first story fights as newcomers play them: each a new account of one job, with the server's
// random numbers seeded anew, who follows the tutorial to the dungeon and hammers the attack there
// by keys or by the button (`Masher`), at a steady or a frantic pace, never dodging; a newcomer
// who is to play the second dungeon has won the first that way. The counters: the share of
// newcomers who win at the first try (`first`) and by the second (`second`), and of the first
// tries won, the mean share of the hero's hit points left (`hpLeft`) and the mean length in seconds
// of play (`seconds`). The time is of no interest.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Log.h"
#include "base/Random.h"
#include "client/fight/BattleScene.h"
#include "clients/Masher.h"
#include "players/Newcomer.h"

namespace zumel {
namespace {

constexpr int newcomers = 20;
constexpr int tries = 2;

struct Outcome {
  int wonAt = 0;  // The try, or 0 for none.
  double hitPointsLeft = 0, seconds = 0;
};

// Of the story's `fight`, counted from 1.
Outcome playStoryFight(int job, int fight, test::Masher::Hands hands, test::Masher::Pace pace,
                       uint64_t seed) {
  test::TestServer server;
  server.world().random = Random(seed);
  test::Newcomer newcomer(server);
  newcomer.signUp(job);
  newcomer.wait(0.5);
  newcomer.tapText("立即领取");
  const auto fighting = [&] { return newcomer.find<BattleScene>() != nullptr; };
  for (int before = 1; before < fight; ++before) {
    test::Masher masher(newcomer, hands, pace);
    if (!newcomer.followUntil(fighting) || !masher.play() || !masher.won()) return {};
  }
  for (int round = 1; round <= tries; ++round) {
    if (!newcomer.followUntil(fighting)) break;
    test::Masher masher(newcomer, hands, pace);
    if (!masher.play()) break;
    if (masher.won()) return {round, masher.hitPointsLeft(), masher.seconds()};
    newcomer.wait(2);
    newcomer.core().screens.close("WybqPanel");  // Which a defeat opens.
  }
  return {};
}

void StoryFight(benchmark::State& state, int job, int fight, test::Masher::Hands hands,
                test::Masher::Pace pace) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const LogRedirect quiet([](std::string_view) {});
  for ([[maybe_unused]] auto _ : state) {
    int first = 0, second = 0;
    double hitPointsLeft = 0, seconds = 0;
    for (uint64_t seed = 1; seed <= newcomers; ++seed) {
      const Outcome outcome = playStoryFight(job, fight, hands, pace, seed);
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
constexpr int swordsman = 1, witch = 3;
constexpr test::Masher::Pace steady = test::Masher::steady, frantic = test::Masher::frantic;

#define STORY_FIGHT(name, ...) \
  BENCHMARK_CAPTURE(StoryFight, name, __VA_ARGS__)->Iterations(1)->Unit(benchmark::kSecond)
STORY_FIGHT(FirstSwordsmanByKeys, swordsman, 1, Keys, steady);
STORY_FIGHT(FirstSwordsmanByTouch, swordsman, 1, Touch, steady);
STORY_FIGHT(FirstWitchByKeys, witch, 1, Keys, steady);
STORY_FIGHT(FirstWitchByTouch, witch, 1, Touch, steady);
STORY_FIGHT(FirstSwordsmanFrantic, swordsman, 1, Keys, frantic);
STORY_FIGHT(FirstWitchFrantic, witch, 1, Keys, frantic);
STORY_FIGHT(SecondSwordsmanByKeys, swordsman, 2, Keys, steady);
STORY_FIGHT(SecondWitchByKeys, witch, 2, Keys, steady);
STORY_FIGHT(SecondSwordsmanFrantic, swordsman, 2, Keys, frantic);
STORY_FIGHT(SecondWitchFrantic, witch, 2, Keys, frantic);
#undef STORY_FIGHT

}  // namespace
}  // namespace zumel

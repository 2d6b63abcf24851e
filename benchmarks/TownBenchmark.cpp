// One frame of a crowded town with the main screen: actions, update, depth sort and the walk of the
// scene graph, but not the rasteriser. Its budget is 2 % of a 60 Hz frame, which is 333 us. Then
// the town at rest with the rasteriser, fresh and after a first hour of play.
#include <benchmark/benchmark.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "base/Log.h"
#include "client/world/WorldFeature.h"
#include "clients/TestClient.h"
#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "players/FirstHour.h"

namespace zumel {
namespace {

struct BlindCanvas final : Canvas {
  double density() const override { return 1; }
  void draw(const Texture&, const Rect&, const Rect&, const Paint&) override { ++draws; }
  void drawFan(const Texture&, std::span<const Point>, const Rect&, const Paint&) override {
    ++draws;
  }
  void fill(const Rect&, const Paint&) override { ++draws; }

  double draws = 0;
};

// The window rests between its frames, 30 a second, and by the next one the pixels and nodes that
// a frame touches have left the processor's caches: a frame taken after such a rest costs some
// three times one taken straight after another. With `resting`, each frame is timed after a rest
// of a frame's length, untimed, and the time by 30 a second is then the window's share of a core.
double timeFrames(benchmark::State& state, bool resting, const std::function<bool()>& frame) {
  double drawn = 0;
  for ([[maybe_unused]] auto _ : state) {
    if (resting) {
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::milliseconds(33));
      state.ResumeTiming();
    }
    drawn += frame();
  }
  return drawn;
}

void TownFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const LogRedirect quiet([](std::string_view) {});
  test::ScriptedClient client;
  client.enterScene();

  std::vector<Player*> walkers{&client.world().chars.own()};
  for (int id = 2; id <= state.range(); ++id) {
    client.receive("onCharEnter", Value::object({{"id", id},
                                                 {"name", "路人"},
                                                 {"job", id % 3 + 1},
                                                 {"level", id},
                                                 {"x", id * 18},
                                                 {"y", 150}}));
    walkers.push_back(client.world().chars.get(std::to_string(id)));
  }

  Random random(1);
  BlindCanvas canvas;
  for ([[maybe_unused]] auto _ : state) {
    for (Player* walker : walkers) {
      if (!walker->hasActions())
        walker->moveClient({random.between(0, 960), random.between(70, 215)});
    }
    client.engine().step();
    client.stage().drawTree(canvas, {});
  }
  state.counters["draws"] = {canvas.draws, benchmark::Counter::kAvgIterations};
}
BENCHMARK(TownFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

// The town as a new account sees it at rest, drawn by SDL's software renderer at the pace at which
// it draws: two steps a frame. What changes is the figures' animations, the rocking gift buttons
// and their shine; the processor's share of a core is this time by 30 a second. The argument is
// whether the frames rest between them, as the window's do.
void TownAtRest(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const LogRedirect quiet([](std::string_view) {});
  test::ScriptedClient client;
  // The first week's gift is waiting, so its button rocks and shines.
  client.enterScene(Value::object({{"sevenReward", 0}}));
  Display& display = client.engine().display();
  const auto frame = [&] {
    client.engine().step();
    client.engine().step();
    return display.present(client.stage());
  };
  // Long enough for the map to become a backdrop and the rocking to come round.
  for (int warm = 0; warm < 300; ++warm) frame();
  const double drawn = timeFrames(state, state.range() > 0, frame);
  state.counters["drawn"] = {drawn, benchmark::Counter::kAvgIterations};
  state.counters["turned"] = static_cast<double>(display.shapedCopies().size());
}
BENCHMARK(TownAtRest)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(TownAtRest)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);

// What the town holds and draws besides the time: the calls of a frame and the pixels that change,
// the turned and stretched copies kept, the nodes alive, on the stage and acting, and the timers.
void countTown(benchmark::State& state, test::Driver& driver, const std::function<bool()>& frame) {
  Display& display = driver.engine().display();
  constexpr int frames = 300;
  double calls = 0, pixels = 0;
  for (int i = 0; i < frames; ++i) {
    const DrawList before = display.shownFrame();
    if (frame()) {
      for (const DrawList::Box& box : display.shownFrame().changes(before)) {
        pixels += static_cast<double>(box.w) * box.h;
      }
    }
    calls += static_cast<double>(display.shownFrame().commands.size());
  }
  double onStage = 0, acting = 0;
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    ++onStage;
    if (node.hasActions()) ++acting;
    for (const auto& child : node.children()) walk(*child);
  };
  walk(driver.stage());
  state.counters["calls"] = calls / frames;
  state.counters["pixels"] = pixels / frames;
  state.counters["turned"] = static_cast<double>(display.shapedCopies().size());
  state.counters["nodes"] = static_cast<double>(driver.engine().nodeCount());
  state.counters["shown"] = onStage;
  state.counters["acting"] = acting;
  state.counters["timers"] = static_cast<double>(driver.engine().scheduler().size());
}

// A new account's town as `FirstHourTest` plays it: 0 after the welcome, 1 at the end of the first
// hour, as the player leaves it, and 2 the same account logged in again, the same town fresh. The
// second argument is whether the frames rest between them, as the window's do.
void TownAfterAnHour(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const LogRedirect quiet([](std::string_view) {});
  test::FirstHour hour(1);
  test::Newcomer& player = hour.player();
  hour.begin();
  if (state.range(0) > 0) hour.play();
  if (testing::Test::HasFailure()) return state.SkipWithError("the hour was not played through");
  if (state.range(0) > 1) player.logInAgain(test::Newcomer::account);
  player.closeAll();
  player.wait(10);  // The toasts fade.
  Display& display = player.engine().display();
  const auto frame = [&] {
    player.step();
    player.step();
    return display.present(player.stage());
  };
  for (int warm = 0; warm < 300; ++warm) frame();
  timeFrames(state, state.range(1) > 0, frame);
  countTown(state, player, frame);
}
BENCHMARK(TownAfterAnHour)
    ->ArgsProduct({{0, 1, 2}, {0}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);
BENCHMARK(TownAfterAnHour)
    ->ArgsProduct({{0, 1, 2}, {1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

}  // namespace
}  // namespace zumel

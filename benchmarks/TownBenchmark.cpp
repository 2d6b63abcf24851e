// One frame of a crowded town with the main screen: actions, update, depth sort and the walk of the
// scene graph, but not the rasteriser. Its budget is 2 % of a 60 Hz frame, which is 333 us.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Log.h"
#include "client/world/WorldFeature.h"
#include "clients/TestClient.h"
#include "engine/Canvas.h"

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

}  // namespace
}  // namespace zumel

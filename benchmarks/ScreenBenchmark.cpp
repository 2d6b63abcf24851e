// Every screen left open over the town at rest, drawn by SDL's software renderer at the pace at
// which the window draws: two steps a frame. A screen that shows nothing new should cost about what
// the town around it does (`TownAtRest`). Prints a table of each screen's frame and share of a
// core (the frame's time by 30 a second), dearest first; the benchmark's own time is their sum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "base/Log.h"
#include "client/core/Panel.h"
#include "clients/TestClient.h"
#include "engine/Display.h"
#include "engine/Engine.h"

namespace zumel {
namespace {

// The seconds that a frame of the town with this screen open takes, once it has settled.
double restingFrame(const std::string& screen, int frames) {
  test::ScriptedClient client;
  client.enterScene();
  if (!screen.empty()) client.open(screen, test::TestClient::sampleArguments()[screen]);
  Display& display = client.engine().display();
  const auto frame = [&] {
    client.engine().step();
    client.engine().step();
    display.present(client.stage());
  };
  // Long enough for the screen to have popped in and the town to have become a backdrop.
  for (int warm = 0; warm < 300; ++warm) frame();
  const auto begun = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
  return took.count() / frames;
}

void ScreensAtRest(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const LogRedirect quiet([](std::string_view) {});
  std::vector<std::string> screens;
  {
    test::ScriptedClient client;
    client.enterScene();
    screens = client.core().screens.names();
  }
  std::vector<std::pair<double, std::string>> frames;
  for ([[maybe_unused]] auto _ : state) {
    frames = {{restingFrame("", 300), "(the town alone)"}};
    for (const std::string& screen : screens)
      frames.emplace_back(restingFrame(screen, 300), screen);
  }
  std::ranges::sort(frames, std::greater{});
  std::fprintf(stderr, "%-24s %10s %8s\n", "screen", "frame, us", "% core");
  for (const auto& [seconds, screen] : frames) {
    std::fprintf(stderr, "%-24s %10.0f %8.1f\n", screen.c_str(), seconds * 1e6, seconds * 30 * 100);
  }
  state.counters["dearestPercentOfCore"] = frames.front().first * 30 * 100;
}
BENCHMARK(ScreensAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumel

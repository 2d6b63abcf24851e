// What a screen costs to open again once no frame has drawn it for a while, so that its pictures
// have let their pixels go, beside one whose pictures are still held: the price of a lean memory.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Log.h"
#include "client/core/Core.h"
#include "clients/TestClient.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

void reopen(benchmark::State& state, bool letGo) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const LogRedirect quiet{[](std::string_view) {}};
  test::ScriptedClient client;
  client.enterScene();
  Core& core = client.core();
  // The screen with the most pictures of its own: six cards on a framed back.
  constexpr std::string_view screen = "WybqPanel";
  client.open(screen);
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    core.screens.close(screen);
    client.wait(0.5);
    if (letGo) {
      // The town goes on being drawn meanwhile.
      for (int round = 0; round <= TextureCache::idleRounds; ++round) {
        client.engine().display().present(client.stage());
        client.engine().textures().letGoOfIdle();
      }
    }
    state.ResumeTiming();
    core.screens.open(screen);
    client.engine().display().present(client.stage());
  }
}

BENCHMARK_CAPTURE(reopen, Held, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reopen, LetGo, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumel
